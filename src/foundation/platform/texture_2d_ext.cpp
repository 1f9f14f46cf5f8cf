#include "foundation/platform/texture_2d_ext.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/data/content.h"
#include "platform/app_info.h"
#include "platform/http.h"

namespace pelora::Texture2DExt {
namespace {

std::filesystem::path Within(std::filesystem::path folder, std::string_view filename) {
    return folder += filename;
}

void WritePng(const Texture& texture, const std::filesystem::path& path) {
    const std::string png = texture.EncodePng();
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace

Texture ToTexture(RenderTarget& renderTarget) {
    return renderTarget.ReadPixels();
}

Texture& Apply(RenderTarget& renderTarget, Texture& texture) {
    return texture = renderTarget.ReadPixels();
}

void WriteToFile(const Texture& texture, std::string_view filename) {
    WritePng(texture, Within(Service<AppInfo>().dataFolder, filename));
}

void SaveToAsset(const Texture& texture, std::string_view filename) {
    WritePng(texture, Within(Content::Ins().Root(), filename));
}

Texture CreateFromFile(std::string_view filename) {
    const std::filesystem::path path = Within(Service<AppInfo>().dataFolder, filename);
    std::ifstream file(path, std::ios::binary);
    const std::optional<Texture> texture = Texture::Decode(std::string(std::istreambuf_iterator(file), {}));
    if (!texture) throw std::runtime_error("Cannot read a picture from " + path.string());
    return *texture;
}

Task<std::optional<Texture>> CreateFromURL(std::string url) {
    const HttpResponse response = co_await Service<Http>().Send({.url = std::move(url)});
    co_return response.Ok() ? Texture::Decode(response.body) : std::nullopt;
}

Sprite CreateSprite(Texture texture) {
    return Sprite(std::move(texture));
}

}  // namespace pelora::Texture2DExt
