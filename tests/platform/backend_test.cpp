/*
 * Tries anonymous accounts and the document store as a game would, through the service interfaces.
 * A test begins signed in, because the fixture signs a player in while it is constructed, and
 * works mostly on that player's own document under Users. Store calls give back tasks, and Await
 * runs one to its end and throws a ServiceError if the call was refused. Switching the device or
 * the account changes who is asking, which lets one path be tried as its owner and as a stranger.
 */
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/document_store.h"
#include "platform/local/storage/databases.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

class BackendTest : public PlatformTest {
protected:
    static CloudAuth& Auth() { return Service<CloudAuth>(); }
    static DocumentStore& Documents() { return Service<DocumentStore>(); }

    // Must stay above `document`, whose initializer reads it: members are initialized in the order
    // of their declaration.
    std::string player = SignIn();
    DocumentPath document{"Users", player};
};

TEST_F(BackendTest, ThePlayerStaysSignedInUntilTheySignOut) {
    const std::string token = Await(Auth().IdentityToken(false));
    EXPECT_NE(Await(Auth().IdentityToken(true)), token);
    CrashAndRestart();
    EXPECT_EQ(Auth().CurrentUser().value().userId, player);
    EXPECT_TRUE(Auth().CurrentUser().value().IsAnonymous());
    // While a user is signed in, another sign-in gives back the same account and makes no new one.
    EXPECT_EQ(SignIn(), player);

    Auth().SignOut();
    // The restart shows that the sign-out itself was kept, not just the user dropped from memory.
    Restart();
    EXPECT_FALSE(Auth().CurrentUser());
    EXPECT_THROW(Await(Auth().IdentityToken(false)), ServiceError);
    EXPECT_NE(SignIn(), player);
}

TEST_F(BackendTest, AnAccountWithAProviderIsNotReusedForAnAnonymousSignIn) {
    // Written straight into the table, so the provider has to show up in CurrentUser() without a
    // new sign-in.
    Service<BackendDatabase>().Run("INSERT INTO identities VALUES ('password', 'ann', ?, 'Ann', '')", player);
    EXPECT_EQ(Auth().CurrentUser().value().providers.at(0).displayName, "Ann");
    EXPECT_NE(SignIn(), player);
}

TEST_F(BackendTest, AnUpdateAppliesItsPathsInOrderOrNotAtAll) {
    EXPECT_EQ(Await(Documents().Get(document)), std::nullopt);
    // Update needs an existing document; Set is what creates one.
    EXPECT_THROW(Await(Documents().Update(document, {{"Day", 1}})), ServiceError);

    // Neither this Set nor the good updates below are awaited, so the test relies on calls taking
    // effect in the order they were made.
    Documents().Set(document, Json::Parse(R"({"Day":1,"Shops":null,"Stats":{"1":2.5,"2":3}})"));
    // The number is 2^53 + 1, which a double cannot hold, so it comes back intact only if integers
    // stay integers. The null under Shops has to give way to an object, and Arena has to be
    // written before Arena.Level, or Level would end as 1.
    Documents().Update(document, {{"Shops.3.LayerId", 9007199254740993},
                                  {"Stats.2", 4},
                                  {"Arena", Json::Object({{"Level", 1}, {"Exp", 5}})},
                                  {"Arena.Level", 2}});
    // The empty step in "Stats..1" spoils the whole update, so Day stays 1 although its own path
    // is good.
    EXPECT_THROW(Await(Documents().Update(document, {{"Day", 2}, {"Stats..1", 0}})), ServiceError);
    // Increments add to what the document holds when they reach it, and count a field without a number as 0.
    Documents().Update(document, {FieldUpdate::Increment("Stats.1", 1), FieldUpdate::Increment("Stats.2", -7),
                                  FieldUpdate::Increment("Coins", 5), FieldUpdate::Increment("Arena.Level", 1)});
    EXPECT_THROW(Await(Documents().Update(document, {{"Day", 2}, FieldUpdate::Increment("Day", "one")})), ServiceError);

    // Stats.1 is 2.5 + 1, Stats.2 is 4 - 7, Coins starts from 0, and Arena.Level is 2 + 1.
    EXPECT_EQ(Await(Documents().Get(document)).value().Dump(),
              R"({"Day":1,"Shops":{"3":{"LayerId":9007199254740993}},"Stats":{"1":3.5,"2":-3},)"
              R"("Arena":{"Level":3,"Exp":5},"Coins":5})");
    Await(Documents().Delete(document));
    EXPECT_EQ(Await(Documents().Get(document)), std::nullopt);
}

TEST_F(BackendTest, OnlyItsOwnerReachesAPlayersDocument) {
    const Json fields = Json::Object({{"Day", 3}});
    Await(Documents().Set(document, fields));

    SwitchDevice("tablet");
    EXPECT_THROW(Await(Documents().Get(document)), ServiceError);
    const std::string stranger = SignIn();
    EXPECT_THROW(Await(Documents().Get(document)), ServiceError);
    EXPECT_THROW(Await(Documents().Set(document, Json::Object())), ServiceError);
    EXPECT_THROW(Await(Documents().Update(document, {{"Day", 0}})), ServiceError);
    // One of the two paths is the stranger's own, yet the batch is refused as a whole.
    EXPECT_THROW(Await(Documents().DeleteBatch({{"Users", stranger}, document})), ServiceError);
    EXPECT_THROW(Await(Documents().GetAll({"Users"})), ServiceError);
    EXPECT_THROW(Await(Documents().Add({"Users", player, "List"}, fields)), ServiceError);

    SignInAs(player);
    EXPECT_EQ(Await(Documents().Get(document)), fields);
}

TEST_F(BackendTest, AnyoneAddsToAnInviteListAndOnlyItsOwnerReadsIt) {
    const DocumentPath list{"Invite-Rewards", player, "List"};
    SwitchDevice("friend");
    SignIn();
    std::vector<DocumentPath> records;
    for (int i = 0; i < 3; ++i) {
        records.push_back(list);
        // Add answers with the new record's id, which completes the list's path into the record's
        // path.
        records.back().push_back(Await(Documents().Add(list, Json::Object({{"n", i}}))));
    }
    EXPECT_THROW(Await(Documents().GetAll(list)), ServiceError);
    EXPECT_THROW(Await(Documents().Delete(records[0])), ServiceError);
    // A step that contains slashes is refused and not read as a longer path.
    EXPECT_THROW(Await(Documents().Add({"Invite-Rewards", player + "/List/x", "List"}, Json::Object())), ServiceError);

    SwitchDevice("phone");
    // Taking out the records 0 and 2 leaves the one with n = 1.
    Await(Documents().DeleteBatch({records[0], records[2]}));
    const std::vector<Document> left = Await(Documents().GetAll(list));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, records[1].back());
    EXPECT_EQ(left[0].fields.At("n").AsInt(), 1);
}

TEST_F(BackendTest, AFailedCallChangesNothingAndAStalledOneEndsInTime) {
    // The name covers the calls below it, and the 1 lets just the next call fail, so the Get
    // further down succeeds.
    Faults::Ins().Fail("cloud.documents", 1);
    const Task<> rejected = Documents().Set(document, Json::Object());
    // The failure arrives through the task and is not thrown by the call itself.
    EXPECT_FALSE(rejected.Done());
    EXPECT_THROW(Await(rejected), ServiceError);
    EXPECT_EQ(Await(Documents().Get(document)), std::nullopt);

    Faults::Ins().Stall("cloud.documents.get");
    EXPECT_TRUE(Await(Documents().GetAll({"Users", player, "Notes"})).empty());
    EXPECT_THROW(Await(Documents().Get(document)), ServiceError);
    EXPECT_NEAR(Time::Real(), Faults::kDefaultTimeout, 0.2);
    // The two are the Gets of this test: GetAll goes by another name, so it was neither stalled
    // nor counted.
    EXPECT_EQ(Faults::Ins().Count("cloud.documents.get"), 2);
}

}  // namespace
}  // namespace pelora
