/*
 * Turns leaderboard requests into calls on the `LeaderboardStore` and their results into JSON.
 * `kActions` ties a method and path to an answering function, and the handler made for it first
 * builds `Pairs` from the request, so plain queries and encrypted forms look the same from there
 * on. Request values are read through `Pairs`, whose checks throw, and the handler turns those
 * exceptions into status 400. A write reads all its values before it enters the store, so a
 * refused one leaves the store untouched.
 */
#include "platform/local/web/leaderboard_service.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/data/content.h"
#include "platform/encoding/xxtea.h"

namespace pelora {
namespace {

using Store = LeaderboardStore;

constexpr std::string_view kSettings = "GameAssets/GlobalConfig.json";
constexpr int kMaxPageRows = 200;
constexpr int kBadRequest = 400;

/// The pairs of a request. One that is missing or ill-formed throws `std::invalid_argument` or `JsonError`.
class Pairs {
public:
    explicit Pairs(FormFields fields) : fields_(std::move(fields)) {}

    // A GET carries its pairs openly in the query. Anything else must carry them encrypted in the
    // form, so the method given in `kActions` also decides whether an action needs the key.
    static Pairs Of(const WebRequest& request) {
        return request.method == HttpMethod::Get ? Pairs(request.query) : Pairs(request.form).Decrypted();
    }

    std::string Text(std::string_view name) const {
        const std::optional<std::string> text = FindField(fields_, name);
        // The comma runs the check first, so the text is never taken from an empty optional.
        return Check(text.has_value(), name), *text;
    }

    std::string Id(std::string_view name) const {
        const std::string id = Text(name);
        return Check(!id.empty(), name), id;
    }

    // The whole text must be a number within the bounds. "12x" parses as 12 but stops before the
    // end, so it is refused, as are empty text, a leading space and a value too large for `T`. The
    // default bounds also refuse negative numbers.
    template <class T = int>
    T Number(std::string_view name, T min = 0, T max = std::numeric_limits<T>::max()) const {
        const std::string text = Text(name);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        Check(error == std::errc() && end == text.data() + text.size() && value >= min && value <= max, name);
        return value;
    }

    std::uint64_t Score(std::string_view name) const { return Number<std::uint64_t>(name); }
    // Asking for 500 rows gives 200 instead of an error; asking for 0 is allowed and gives an
    // empty page.
    int PageRows() const { return std::min(Number("maxRow"), kMaxPageRows); }
    // The bounds 1 to 3 match the values of `Store::Span`, so the cast always gives a named span.
    // They must change together.
    Store::Span Span() const { return static_cast<Store::Span>(Number("timeSpan", 1, 3)); }

    /// The board of "id", or those of "ids".
    std::vector<std::string> Boards() const {
        // "id" wins when both are present, and an empty "id" is refused rather than passed over
        // for "ids".
        if (FindField(fields_, "id")) return {Id("id")};
        const Json ids = Json::Parse(Text("ids"));
        std::vector<std::string> boards;
        for (const Json& id : ids.Items()) {
            Check(!id.AsText().empty(), "ids");
            boards.push_back(id.AsText());
        }
        return boards;
    }

private:
    static void Check(bool sound, std::string_view name) {
        if (!sound) throw std::invalid_argument("\"" + std::string(name) + "\" is missing or ill-formed");
    }

    // Unwraps the form: "data" holds a JSON object in encrypted form, and its members become the
    // fields that the actions read. The outer fields are dropped, so a "data" read later is the
    // one from inside.
    Pairs Decrypted() const {
        const std::string key = Content::Ins().ReadJson(kSettings).At("formKey").AsText();
        const std::optional<std::string> plain = Xxtea::DecryptFromBase64(Text("data"), key);
        // A form that cannot be decrypted and one whose "enc" is not "1" are both reported under
        // "data".
        Check(plain && Text("enc") == "1", "data");
        const Json object = Json::Parse(*plain);
        FormFields fields;
        for (const auto& [name, value] : object.Members()) fields.emplace_back(name, value.AsText());
        return Pairs(std::move(fields));
    }

    FormFields fields_;
};

Json Success() {
    return Json::Object({{"code", 0}});
}

Json RowJson(const Store::Standing& standing) {
    return Json::Object({{"userId", standing.player},
                         {"userName", standing.name},
                         {"value", standing.score},
                         {"rank", standing.rank},
                         {"metadata", standing.metadata}});
}

// `total` goes out as "maxRange" and may exceed the number of rows on the page. "playerScore" is
// present even without a player, holding an empty `Json`.
Json PageJson(const std::vector<Store::Standing>& page, std::int64_t total,
              const std::optional<Store::Standing>& player = {}) {
    Json scores = Json::Array();
    for (const Store::Standing& standing : page) scores.Append(RowJson(standing));
    return Json::Object({{"code", 0},
                         {"scores", std::move(scores)},
                         {"playerScore", player ? RowJson(*player) : Json()},
                         {"maxRange", total}});
}

Store::List ListOf(Store& store, const Pairs& pairs) {
    // A "timeForm" of 0 means the current month or week, and 1 the one before it.
    return store.Find(pairs.Id("id"), pairs.Span(), pairs.Number("timeForm", 0, 1));
}

Json PageFrom(int firstRow, Store& store, const Pairs& pairs) {
    const Store::List list = ListOf(store, pairs);
    // "userId" must be present but may be empty, unlike in the writes, which demand one through
    // `Id`.
    return PageJson(store.Page(list, firstRow, pairs.PageRows()), list.size,
                    store.StandingOf(list, pairs.Text("userId")));
}

Json Top(Store& store, const Pairs& pairs) {
    return PageFrom(0, store, pairs);
}

Json More(Store& store, const Pairs& pairs) {
    return PageFrom(pairs.Number("fromRow"), store, pairs);
}

/// A player who has no score gets no rows.
Json Center(Store& store, const Pairs& pairs) {
    const Store::List list = ListOf(store, pairs);
    // Read before the player is looked up, so an ill-formed "maxRow" is refused even for a player
    // who has no score.
    const int rows = pairs.PageRows();
    const std::optional<Store::Standing> player = store.StandingOf(list, pairs.Text("userId"));
    if (!player) return PageJson({}, list.size);
    return PageJson(store.PageAround(list, *player, rows), list.size, player);
}

Json Scores(Store& store, const Pairs& pairs) {
    // Takes no "timeForm", so this is always the current period.
    const Store::List list = store.Find(pairs.Id("id"), pairs.Span());
    return PageJson(store.Page(list, pairs.Number("fromRow"), pairs.PageRows()), list.size);
}

/// Both bounds are included, and the rows keep their ranks of all time.
Json RangeScores(Store& store, const Pairs& pairs) {
    const Store::List list = store.Find(pairs.Id("id"), Store::Span::AllTime);
    // `begin` and `end` are rows in the whole list. With scores 90, 80, 80, 70 and 60, a range of
    // 70 to 80 gives begin 1 and end 4, so the page holds ranks 2 to 4 and "maxRange" is 3.
    const std::int64_t begin = store.CountAbove(list, pairs.Score("maxScore"));
    // When "minScore" is above "maxScore", `end` would fall before `begin`; raising it makes the
    // range empty instead of negative.
    const std::int64_t end = std::max(begin, store.CountAtLeast(list, pairs.Score("minScore")));
    const std::int64_t firstRow = begin + pairs.Number("fromRow");
    // A "fromRow" past the range makes the count zero or negative, which the store answers with no
    // rows.
    return PageJson(store.Page(list, firstRow, std::min<std::int64_t>(pairs.PageRows(), end - firstRow)), end - begin);
}

Json Report(Store& store, const Pairs& pairs) {
    const auto keep = Json::Parse(pairs.Text("override")).AsBool() ? Store::Keep::Latest : Store::Keep::Best;
    Store::Profile profile;
    // Empty metadata is left out of the profile, so a report without any keeps what is stored.
    // "update-meta" differs: there, empty text replaces it.
    if (const std::string metadata = pairs.Text("metadata"); !metadata.empty()) profile.metadata = metadata;
    store.Report(pairs.Boards(), pairs.Id("userId"), pairs.Score("score"), keep, profile);
    return Success();
}

Json Describe(Store& store, const Pairs& pairs, const Store::Profile& profile) {
    store.Describe(pairs.Boards(), pairs.Id("userId"), profile);
    return Success();
}

/// The record also carries a score, which is always 0 and means nothing.
Json UpdateData(Store& store, const Pairs& pairs) {
    // This "data" is a JSON text inside the decrypted pairs, not the encrypted field of the form.
    const Json record = Json::Parse(pairs.Text("data"));
    return Describe(store, pairs, {record.At("userName").AsText(), record.At("metadata").AsText()});
}

Json UpdateMeta(Store& store, const Pairs& pairs) {
    // The name is left unset, which tells the store to keep it.
    return Describe(store, pairs, {.metadata = pairs.Text("metadata")});
}

Json UpdateName(Store& store, const Pairs& pairs) {
    return Describe(store, pairs, {.name = pairs.Text("userName")});
}

Json Register(Store& store, const Pairs& pairs) {
    // The "appId" in the answer can differ from the one sent, since the first registration for a
    // game stands.
    return Json::Object({{"code", 0}, {"appId", store.Register(pairs.Id("gameId"), pairs.Id("appId"))}});
}

struct Action {
    HttpMethod method;
    const char* path;
    Json (*answer)(Store&, const Pairs&);
};

// The singular and plural paths share a function because `Boards` accepts either "id" or "ids".
constexpr Action kActions[] = {
    {HttpMethod::Get, "center", Center},
    {HttpMethod::Get, "top", Top},
    {HttpMethod::Get, "more", More},
    {HttpMethod::Get, "scores", Scores},
    {HttpMethod::Get, "range-scores", RangeScores},
    {HttpMethod::Post, "report-v3", Report},
    {HttpMethod::Post, "reports-v3", Report},
    {HttpMethod::Post, "update", UpdateData},
    {HttpMethod::Post, "update-datas", UpdateData},
    {HttpMethod::Post, "update-meta", UpdateMeta},
    {HttpMethod::Post, "update-metas", UpdateMeta},
    {HttpMethod::Post, "update-name", UpdateName},
    {HttpMethod::Post, "update-names", UpdateName},
    {HttpMethod::Post, "register", Register},
};

// The code 400 appears twice, as the status of the reply and as "code" in its body, where a
// success has 0.
WebReply Refusal(const std::exception& why) {
    return {kBadRequest, Json::Object({{"code", kBadRequest}, {"error", why.what()}}).Dump()};
}

}  // namespace

void RouteLeaderboardService(WebServices& services, LeaderboardStore& store) {
    for (const Action& action : kActions) {
        services.Route(action.method, std::string("/leaderboard/") + action.path,
                       [&store, answer = action.answer](const WebRequest& request) -> WebReply {
                           // Only faults of the request are caught here. Any other standard
                           // exception, such as one from the store, passes on to
                           // `WebServices::Serve`, which answers 500.
                           try {
                               return {.body = answer(store, Pairs::Of(request)).Dump()};
                           } catch (const std::invalid_argument& error) {
                               return Refusal(error);
                           } catch (const JsonError& error) {
                               return Refusal(error);
                           }
                       });
    }
}

}  // namespace pelora
