#include "engine/render/surface_shader.h"

#include "engine/base/log.h"
#include "engine/base/notation.h"
#include "engine/base/text.h"
#include "engine/render/properties.h"

namespace Engine {
namespace {

using Words = std::vector<std::string_view>;

Words WordsOf(std::string_view line) {
    Words words = Split(line.substr(0, line.find("//")), ' ');
    std::erase(words, "");
    return words;
}

bool ReadOption(SurfaceShader& shader, const Words& words) {
    if (words == Words{"option", "unlit"}) return shader.unlit = true;
    if (words == Words{"option", "writesDepth"}) return shader.writesDepth = true;
    if (words == Words{"option", "perPixel"}) return shader.perPixel = true;
    if (words == Words{"option", "tintScalesAlbedo"}) return shader.tintScalesAlbedo = true;
    const auto blend = words.size() == 3 && words[1] == "blend" ? EnumNamed<Blend>(words[2]) : std::nullopt;
    if (blend) shader.blend = *blend;
    return blend.has_value();
}

/// Single numbers fill the instance from the front, sets of four from the back. -1 when it is full.
int FreeInstanceSlot(const SurfaceShader& shader, SurfaceShader::Type type) {
    int front = 0;
    int back = SurfaceShader::kInstanceNumbers;
    for (const SurfaceShader::Property& each : shader.properties) {
        if (each.instanceSlot >= 0) each.type == SurfaceShader::Type::Float ? ++front : back -= 4;
    }
    if (type == SurfaceShader::Type::Float) return front < back ? front : -1;
    return type != SurfaceShader::Type::Texture && front <= back - 4 ? back - 4 : -1;
}

bool ReadProperty(SurfaceShader& shader, const Words& words, std::string_view line) {
    if (words.size() < 3) return false;
    const auto type = EnumNamed<SurfaceShader::Type>(Uppercase(words[1].substr(0, 1)).append(words[1].substr(1)));
    if (!type) return false;

    SurfaceShader::Property property{std::string(words[2]), *type};
    if (words[0] == "instanced") property.instanceSlot = FreeInstanceSlot(shader, *type);
    Reader reader;
    if (words.size() > 3) {
        if (words[3] != "=") return false;
        const auto parsed = ParseNotation(fmt::format("value: {}", line.substr(line.find('=') + 1)), shader.name);
        property.defaultValue = ReadPropertyNumbers(parsed.value["value"], reader);
    }
    if (property.name != SurfaceShader::kTint) shader.properties.push_back(std::move(property));
    return reader.problems.empty();
}

constexpr int kDeepestInclude = 8;

bool ReadsClock(const ContentStore& content, std::string_view code, int depth = 0) {
    if (HasText(code, "uTime") || HasText(code, "uRealTime")) return true;
    for (const std::string_view line : Split(code, '\n')) {
        if (!line.starts_with("#include \"") || depth >= kDeepestInclude) continue;
        const auto included = content.Read(fmt::format("shaders/{}", Split(line, '"')[1]));
        if (included && ReadsClock(content, *included, depth + 1)) return true;
    }
    return false;
}

std::shared_ptr<SurfaceShader> Parse(const std::string& name, std::string_view text) {
    auto shader = std::make_shared<SurfaceShader>(SurfaceShader{name});
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        const bool isOption = line.starts_with("option ");
        if (!isOption && !line.starts_with("property ") && !line.starts_with("instanced ")) {
            shader->code += line;
        } else if (!(isOption ? ReadOption(*shader, WordsOf(line)) : ReadProperty(*shader, WordsOf(line), line))) {
            Log::Error("{}.glsl:{}: This declaration can't be read.", name, number);
        }
        shader->code += '\n';
    }
    shader->displaces = HasText(shader->code, "vec3 Displace(");
    shader->readsLocalSpace = HasText(shader->code, "localPosition") || HasText(shader->code, "localNormal");
    shader->tintScalesAlbedo = shader->tintScalesAlbedo && !HasText(shader->code, "vertexColor");
    return shader;
}

}  // namespace

std::shared_ptr<const SurfaceShader> SurfaceShader::Find(ContentStore& content, std::string_view name) {
    std::string file(name);
    std::erase(file, '/');
    return content.Decoded<SurfaceShader>(fmt::format("shaders/{}.glsl", file), [&](std::string_view text) {
        std::shared_ptr<SurfaceShader> shader = Parse(file, text);
        shader->readsClock = ReadsClock(content, shader->code);
        return shader;
    });
}

const SurfaceShader::Property* SurfaceShader::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace Engine
