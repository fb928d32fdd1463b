// Bakes a `.level` into its scene, its shipped record and its grid image. See docs/levels.md.

#include <regex>

#include <fmt/format.h>

#include "bake/levels/cave_in_zones.h"
#include "bake/levels/discover_zones.h"
#include "bake/levels/dressing.h"
#include "engine/base/notation.h"

namespace Bake {
namespace {

// The depth counts steps to a base and, in CountNotes, steps down to a child alike. A template
// that leads back to itself has no other end to its recursion.
constexpr int kDeepestTemplate = 32;
/// The camera looks north, so over the southernmost open row it would show as much of the rock beyond as of the
/// floor; it stops this many cells short of it, and a digger there is still seen in the lower part of the picture.
constexpr float kCameraSouthMargin = 2;

// SavedObjects fills this by position from a mark's symbol, so the order of the fields matters
// there. Objects listed in the level itself are read through Describe instead.
struct SavedObject {
    Value source;  ///< The template's name.
    Vec2 at;
    float height = 0;
    float yaw = 0;
    Value data;

    static void Describe(Description<SavedObject>& self) {
        self.Field("template", &SavedObject::source);
        self.Field("at", &SavedObject::at);
        self.Field("height", &SavedObject::height);
        self.Field("yaw", &SavedObject::yaw);
        self.Field("data", &SavedObject::data);
    }
};

// A null dressing or scene means that the level has none. BakeLevel checks the world, the map and
// the version after reading.
struct LevelSource {
    Value world;
    std::string version;
    Int2 origin;
    Value map;
    Value dressing;
    Value legend;
    Value scene;
    std::vector<SavedObject> saved;
    Value caveIns;
    bool drops = false;
    bool discover = false;

    static void Describe(Description<LevelSource>& self) {
        self.Field("world", &LevelSource::world);
        self.Field("version", &LevelSource::version);
        self.Field("origin", &LevelSource::origin);
        self.Field("map", &LevelSource::map);
        self.Field("dressing", &LevelSource::dressing);
        self.Field("legend", &LevelSource::legend);
        self.Field("scene", &LevelSource::scene);
        self.Field("saved", &LevelSource::saved);
        self.Field("caveIns", &LevelSource::caveIns);
        self.Field("drops", &LevelSource::drops);
        self.Field("discover", &LevelSource::discover);
    }
};

Value Pair(std::string key, Value value) {
    Value map = Value::Map();
    map.Add(std::move(key), std::move(value));
    return map;
}

Value Numbers(Vec3 vector) {
    return Value::List({vector.x, vector.y, vector.z});
}

/// A name that messages trace to that place.
Value NameAt(std::string name, const Value& where) {
    Value value = std::move(name);
    value.place = where.place;
    return value;
}

// The grid's y becomes the world's z. Cell (12, 7) with an offset of (0, 1, 0.5) gives (12, 1,
// 7.5).
Vec3 PositionOf(const LevelMap::Mark& mark) {
    return Vec3(mark.cell.x, 0, mark.cell.y) + mark.symbol.offset;
}

// Lays down the world, then the marks, then the cave-in zones. The level's own scene goes over
// them last, so that it can change objects made before it. The gridImage name must match the
// texture that BakeLevel emits.
Value MakeScene(const LevelSource& level, const LevelMap& map, const std::string& gridImage) {
    Value scene = Value::Map();
    // It comes first, so that the tiles exist for every other creation hook.
    Value& world = scene.Add("/World", Pair("base", NameAt(level.world.AsString() + "World", level.world)));
    world.Add("LevelGrid", Pair("layout", gridImage));
    const Bounds open = map.OpenBounds();
    // The cap keeps the south-west corner from passing the north-east one. Open rows 5 to 30 put
    // it at 7, but a map whose only open row is 5 keeps it at 5.
    const Vec3 southWest(open.min.x, 0, std::min(open.min.z + kCameraSouthMargin, open.max.z));
    world.Add("/Camera Bound SW", Pair("position", Numbers(southWest)));
    world.Add("/Camera Bound NE", Pair("position", Numbers(open.max)));

    for (const LevelMap::Mark& mark : map.Marks()) {
        const Value& thing = mark.symbol.scene;
        // A mark without a scene object has only a saved one, which SavedObjects handles.
        if (thing.IsNull()) continue;
        Value object = thing.IsMap() ? thing : Pair("base", thing);
        // The cell decides the position even if the object gives one, whereas the object's own
        // rotation wins over the symbol's yaw.
        object.Set("position", Numbers(PositionOf(mark)));
        if (!object.Find("rotation")) object.Add("rotation", Numbers({0, mark.symbol.yaw, 0}));
        // An object without a base, such as a spawn point, becomes "/Mark 12 7"; the cell keeps
        // the names of equal things apart.
        const std::string name = object.Find("base") ? object["base"].AsString() : "Mark";
        scene.Add(fmt::format("/{} {} {}", name, mark.cell.x, mark.cell.y), std::move(object));
    }
    AddCaveInZones(scene, level.caveIns, map);
    if (!level.scene.IsNull()) scene.Override(level.scene);
    return scene;
}

// The order here is the order of the record: item drops, discover zones, marks as they were read,
// and lastly the level's own list.
std::vector<SavedObject> SavedObjects(const LevelSource& level, const LevelMap& map) {
    std::vector<SavedObject> objects;
    if (level.drops) objects.push_back({NameAt("ItemDrop", level.world)});
    if (level.discover)
        objects.push_back({.source = NameAt("Discover Zones", level.world), .data = DiscoverZonesOf(map)});
    for (const LevelMap::Mark& mark : map.Marks()) {
        const Vec3 at = PositionOf(mark);
        const Symbol& symbol = mark.symbol;
        if (!symbol.saved.IsNull()) objects.push_back({symbol.saved, {at.x, at.z}, at.y, symbol.yaw, symbol.data});
    }
    objects.insert(objects.end(), level.saved.begin(), level.saved.end());
    return objects;
}

/// The object laid over the templates that it builds on. One that doesn't exist is a mistake.
Value WithTemplates(Job& job, const Value& object, int depth) {
    const Value& base = object["base"];
    if (depth > kDeepestTemplate) throw Mistake(object, "This object contains itself.");
    if (base.IsNull()) return object;
    // The template's own bases are worked out first and the object is laid over the result, so the
    // value nearest to the object wins.
    Value whole = WithTemplates(job, job.IncludeDocument(base.AsString() + ".template", base), depth + 1);
    whole.Override(object);
    return whole;
}

/// The components on and below an object that name a journal note.
int CountNotes(Job& job, const Value& object, int depth = 0) {
    // Templates are merged in before counting, so a note that an object inherits counts, and one
    // that it overrides counts once.
    const Value whole = WithTemplates(job, object, depth);
    int notes = 0;
    for (const auto& [key, value] : whole.Members()) {
        // Keys with a slash are children and are searched in turn; any other member adds 1 if its
        // noteName isn't empty.
        notes += key.starts_with('/') ? CountNotes(job, value, depth + 1) : !value["noteName"].AsString().empty();
    }
    return notes;
}

// Writes one entry for each saved object and adds their notes to those already counted in the
// scene.
Value MakeRecord(Job& job, const LevelSource& level, const LevelMap& map, int notesInScene) {
    int notes = notesInScene;
    Value objects = Value::List();
    for (const SavedObject& saved : SavedObjects(level, map)) {
        const Value instance = Pair("base", NameAt(saved.source.AsString(), saved.source));
        // A noteName in the saved data and one in the template are taken for the same note, so
        // they are not added up: 0 in the template and one in the data give 1, and so do 1 and
        // one.
        notes += std::max<int>(CountNotes(job, instance), !saved.data["noteName"].AsString().empty());
        const Value source = WithTemplates(job, instance, 0);

        Value pose = Pair("position", ToValue(Vec3(saved.at.x, saved.height, saved.at.y)));
        pose.Add("rotation", ToValue(FromEuler(0, saved.yaw, 0)));
        // A saved object has no scale of its own; it comes from the merged template, or else is 1.
        pose.Add("scale", ToValue(source.Find("scale") ? Read<Vec3>(source["scale"]) : Vec3(1)));

        Value object = Pair("assetName", saved.source);
        // The pose and the data go in as JSON text inside strings, not as nested objects. Data
        // that isn't a map is passed on as the text it holds.
        object.Add("transformData", WriteJson(pose));
        object.Add("detailedData", saved.data.IsMap() ? WriteJson(saved.data) : saved.data.AsString());
        objects.Append(std::move(object));
    }
    Value record = Pair("levelObjects", std::move(objects));
    record.Add("levelPlayers", Value::List());
    record.Add("undiscoveredNotes", notes);
    record.Add("saveVersion", level.version);
    return record;
}

Dressing DressingOf(Job& job, const LevelSource& level) {
    // An empty Dressing adds no characters, so LegendWith then gives just the level's own legend.
    if (level.dressing.IsNull()) return {};
    return Read<Dressing>(job.IncludeDocument(level.dressing.AsString() + ".dressing", level.dressing));
}

// The steps depend on each other: the dressing completes the legend that the map is read with, and
// the map feeds the scene, the record and the grid image. Nothing is emitted until the checks on
// world, map and version have passed.
void BakeLevel(Job& job) {
    const Value document = job.Document();
    const auto level = Read<LevelSource>(document);
    if (!level.world.IsString() || level.map.Size() == 0) throw Mistake(document, "A level needs a world and a map.");
    // The whole text must match, with every digit in place: 1.2026.1.5 is refused, 1.2026.01.05 is
    // accepted.
    if (!std::regex_match(level.version, std::regex(R"(\d\.\d{4}\.\d\d\.\d\d)"))) {
        throw Mistake(document.Find("version") ? document["version"] : document,
                      "A level needs a version of the form 1.2026.12.26.");
    }

    const Dressing dressing = DressingOf(job, level);
    const LevelMap map(level.map, level.origin, dressing.LegendWith(level.legend));
    const std::string stem = "LevelJSON/" + job.Name();
    Value scene = MakeScene(level, map, stem + "Grid");
    // This has to precede CountNotes below, which counts the notes of the finished scene.
    if (!level.dressing.IsNull()) scene.Add("/Wall Tops", dressing.WallTops(map));
    job.Emit("text/" + stem + "Objects.json", WriteJson(MakeRecord(job, level, map, CountNotes(job, scene))));
    job.Emit("textures/" + stem + "Grid.png", map.GridImage().EncodePng(Channels::Rgb));
    job.EmitDocument("scenes/" + job.Name() + ".json", scene);
}

const Recipe kLevel{".level", {"levels"}, BakeLevel};

}  // namespace
}  // namespace Bake
