/*
 * Looks for a picture in three places in turn: a download already under way, the saved entry, then
 * the network. LoadTextureAsync turns a game and a type into the key that the map of downloads and
 * the save store share. Pixels are saved as base64 inside JSON, with their size and an expiry
 * time. Only IsAvailableCached compares that time with the clock, so an old picture is fetched
 * anew only if that check has deleted it first.
 */
#include "analytics/promotion/igp_resource_manager.h"

#include <map>

#include "definitions/settings/global_config.h"
#include "engine/data/calendar.h"
#include "foundation/platform/texture_2d_ext.h"
#include "platform/encoding/crypto.h"
#include "platform/encoding/url.h"
#include "platform/save_store.h"
#include "platform/service_error.h"

namespace pelora::IGPResourceManager {
namespace {

constexpr int kDaysToKeep = 7;
constexpr std::string_view kNoPassword;

/// A picture as it is saved.
struct TextureData {
    /// Red, green, blue and alpha, a byte each: the one format that textures have.
    static constexpr int kRgba = 4;

    std::string base64;
    DateTime expiredTime;
    int width = 0;
    int height = 0;
    int format = 0;

    /// Throws unless the bytes are those of such a picture.
    Texture ToTexture() const {
        // Both refusals are thrown inside ReadSaved's try block, which turns them into a log line
        // and a deleted entry.
        const std::optional<std::string> bytes = Crypto::FromBase64(base64);
        if (!bytes || format != kRgba) throw std::invalid_argument("its pixels cannot be read");
        return Texture(width, height, {bytes->begin(), bytes->end()});
    }

    // These names are the keys in entries already saved, so renaming one cuts the code off from
    // older entries.
    void Fields(FieldList& f) {
        f("base64", base64);
        f("expiredTime", expiredTime);
        f("width", width);
        f("height", height);
        f("format", format);
    }
};

struct SavedPicture {
    Texture texture;
    DateTime expiredTime;
};

// Keyed like the saved entries. A key is present only while its download runs.
struct Downloads : PerWorld<Downloads> {
    std::map<std::string, Task<std::optional<Texture>>> textureCachings;
};

// Type "ic" and id "42" give "ic_42", so a game's icon and image never share an entry.
std::string KeyOf(const IGPGameInfo& game, std::string_view type) {
    return fmt::format("{}_{}", type, game.Id);
}

std::string EntryName(std::string_view key) {
    return "igp_" + EscapeComponent(key);
}

void Forget(std::string_view key) {
    try {
        Service<SaveStore>().Delete(EntryName(key));
    } catch (const ServiceError& error) {
        Log::Error("{}", error.what());
    }
}

// A missing entry is no error and is not logged. One that fails to load, parse or decode is
// deleted, so the next request can download it again.
std::optional<SavedPicture> ReadSaved(std::string_view key) {
    SaveStore& store = Service<SaveStore>();
    const std::string name = EntryName(key);
    try {
        if (!store.Exists(name)) return std::nullopt;
        const auto saved = FromJson<TextureData>(Json::Parse(store.Load(name, kNoPassword)), JsonForm::Save);
        return SavedPicture{saved.ToTexture(), saved.expiredTime};
    } catch (const std::exception& error) {
        Log::Warning("The saved picture {} is discarded: {}", name, error.what());
        Forget(key);
        return std::nullopt;
    }
}

/// An embedded game service serves its pictures itself, so its own scheme counts as well.
bool MayDownload(std::string_view address) {
    const Url url = Url::Parse(address);
    return url.OnTheWeb() || (url.scheme == "local" && GlobalConfig::Ins().GameServiceURL().starts_with("local:"));
}

}  // namespace

Task<std::optional<Texture>> LoadTextureAsync(const IGPGameInfo& game, std::string_view type) {
    // Any type other than kIcon gets the image address, though its key still carries the type as
    // given.
    return LoadTextureFromCached(KeyOf(game, type), type == kIcon ? game.IconUrl : game.ImageUrl);
}

bool IsAvailableCached(const IGPGameInfo& game, std::string_view type) {
    const std::string key = KeyOf(game, type);
    const std::optional<SavedPicture> saved = ReadSaved(key);
    if (!saved) return false;
    // An entry saved on the 1st at noon counts until the 8th at noon, and at that very moment is
    // already expired.
    if (saved->expiredTime > Calendar::Ins().Now()) return true;
    Forget(key);
    return false;
}

// The texts are taken by value because the coroutine uses them after it has been suspended, when
// the caller's own may be gone.
Task<std::optional<Texture>> LoadTextureFromCached(std::string key, std::string address) {
    auto& downloads = Downloads::Ins().textureCachings;
    if (downloads.contains(key)) co_return co_await downloads.at(key);
    if (const std::optional<Texture> saved = TryReadFromFile(key)) co_return saved;
    if (!MayDownload(address)) co_return std::nullopt;

    // Registered before the first suspension, so that a second request for the key finds this task
    // and starts no download.
    const TaskSource<std::optional<Texture>> waiters;
    downloads.emplace(key, waiters.GetTask());
    const std::optional<Texture> texture = co_await Texture2DExt::CreateFromURL(address);
    if (texture) SaveToFile(key, *texture);
    // The picture is saved and the key removed before the waiters are told. One that asks again at
    // once then finds the saved copy, or after a failure starts a new download, not a finished
    // task.
    downloads.erase(key);
    waiters.SetResult(texture);
    co_return texture;
}

void SaveToFile(std::string_view key, const Texture& texture) {
    const std::span<const std::uint8_t> pixels = texture.Pixels();
    const TextureData data{.base64 = Crypto::ToBase64({reinterpret_cast<const char*>(pixels.data()), pixels.size()}),
                           .expiredTime = Calendar::Ins().Now().AddDays(kDaysToKeep),
                           .width = texture.Width(),
                           .height = texture.Height(),
                           .format = TextureData::kRgba};
    // A refused save costs only a later download, since the caller still gets the texture it has.
    try {
        Service<SaveStore>().Save(EntryName(key), ToJson(data, JsonForm::Save).Dump(), kNoPassword);
    } catch (const ServiceError& error) {
        Log::Error("The picture {} was not saved: {}", EntryName(key), error.what());
    }
}

std::optional<Texture> TryReadFromFile(std::string_view key) {
    const std::optional<SavedPicture> saved = ReadSaved(key);
    return saved ? std::optional(saved->texture) : std::nullopt;
}

}  // namespace pelora::IGPResourceManager
