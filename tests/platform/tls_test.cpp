/*
 * Starts a real HTTPS server with a self-signed certificate and checks that the Http service
 * refuses to talk to it. The server listens on a thread of its own while the test runs the frames
 * in which the request proceeds. The error has to name the certificate, or a server that was
 * merely unreachable would pass as well.
 */
#include <thread>

#include <httplib.h>
#include <unistd.h>

#include "platform/http.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr long kSecondsADay = 24L * 60 * 60;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// In date and made out to the right host: all that is wrong with it is that nobody vouches for it.
Certificate SelfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // The issuer is the subject itself, which together with signing by its own key makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kSecondsADay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kSecondsADay);
    X509_set_pubkey(certificate.get(), key);
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

using TlsTest = PlatformTest;

TEST_F(TlsTest, AServerWithASelfSignedCertificateIsRefused) {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    // The temporary certificate may go after this line, as the server's TLS context holds its own
    // reference.
    httplib::SSLServer server(SelfSigned(key.get()).get(), key.get());
    const int port = server.bind_to_any_port(kHost);
    ASSERT_GT(port, 0);
    // Joins when it goes out of scope, so stop() has to be reached first or the test would hang.
    // That is why the wait below is an EXPECT, which goes on after a failure.
    const std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) usleep(1000);

    const Task<HttpResponse> answer = Service<Http>().Send({.url = fmt::format("https://{}:{}/", kHost, port)});
    EXPECT_TRUE(RunUntil([&] { return usleep(1000), answer.Done(); }, 600));
    server.stop();
    EXPECT_EQ(answer.Result().outcome, HttpOutcome::ConnectionError);
    EXPECT_THAT(answer.Result().error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace pelora
