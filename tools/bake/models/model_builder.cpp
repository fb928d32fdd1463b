/*
 * Builds a model from a document by walking its items recursively. Each item gets its own copy of
 * the context, with variables, placement and look, so that what it sets reaches its children but
 * not its siblings. Shapes and containers return fields that are combined in file order, until a
 * solid, a node or the model itself meshes the result and adds it to the current node. Crisp
 * shapes skip the field and add their surface directly. Occlusion comes last, since it needs all
 * surfaces.
 */
#include "bake/models/model_builder.h"

#include <fmt/format.h>

#include "bake/models/field_mesher.h"

namespace Bake {
namespace {

constexpr int kDeepestNesting = 40;
constexpr int kFinestDetail = 400;
constexpr float kDefaultCrease = 62;

const std::map<std::string_view, Field::Mode> kContainers{
    {"group", Field::Mode::Add}, {"solid", Field::Mode::Add}, {"node", Field::Mode::Add},   {"use", Field::Mode::Add},
    {"cut", Field::Mode::Cut},   {"keep", Field::Mode::Keep}, {"paint", Field::Mode::Paint}};

Field::Mode ModeOf(std::string_view word) {
    // Shapes, models and parts aren't in the table and simply add.
    return kContainers.contains(word) ? kContainers.at(word) : Field::Mode::Add;
}

/// The signs of the axes for the item itself and for each of its mirror images.
std::vector<Vec3> MirrorImages(Settings& settings) {
    std::vector<Vec3> images{Vec3(1)};
    for (const char axis : settings.Get<std::string>("mirror", "")) {
        if (axis < 'x' || axis > 'z') settings.Fail("can be mirrored along x, y and z only");
        // Walks a copy, because the loop appends to the list. Each axis doubles it: "xy" gives the
        // item, its x image, its y image and the one mirrored in both.
        for (Vec3 image : std::vector(images)) {
            image[axis - 'x'] *= -1;
            images.push_back(image);
        }
    }
    return images;
}

Roughness ReadRoughness(Settings& owner, float unit) {
    const Value* map = owner.Take("rough");
    if (!map) return {};
    Settings settings("rough", *map, owner.Variables());
    const Roughness roughness{settings.Need<float>("amount") * unit, settings.Positive("size", Vec3(0.2f)) * unit};
    settings.RejectOthers();
    return roughness;
}

}  // namespace

Model ModelBuilder::Build(const Value& document, const Value& overrides) {
    Context context{Scope(random)};
    context.scope.Let(overrides);
    // Root has to be node 0: `OpenNode` recognizes the top level by that index.
    model.nodes.push_back({"Root"});
    // The model is meshed on its own, so nothing is combined into this.
    Field unused;
    AddItem("model", document, context, unused, overrides);

    // `AddItem` declared the variables in its own copy of the context, so they are needed again
    // here for the settings below.
    Declare(document, context, overrides);
    Settings settings("model", document, context.scope);
    BakeOcclusion(model, settings.Get("occlusion", 0.25f), settings.Get<std::optional<float>>("ground", {}));
    return std::move(model);
}

void ModelBuilder::AddItem(const std::string& word, const Value& map, Context context, Field& into,
                           const Value& overrides) {
    Settings copies(word, map, context.scope);
    ++context.depth;
    // A file's or part's own variables may decide how it is repeated; other items' may depend on the repeat.
    const bool declaresFirst = word == "model" || word == "part";
    if (declaresFirst) Declare(map, context, overrides);

    // An item with a seed gives the former random state back at the end, so that seeding it
    // doesn't change the items after it.
    const std::optional<RandomSource> resumed = copies.Has("seed") ? std::optional(random) : std::nullopt;
    if (resumed) random = RandomSource(copies.Get("seed", 0));
    const int count = copies.Get("repeat", 1);
    const Vec3 step = copies.Get("step", Vec3(0)), spin = copies.Get("spin", Vec3(0));
    const std::vector<Vec3> images = MirrorImages(copies);
    const RandomSource atStart = random;
    for (const Vec3& image : images) {
        // Every image starts from the same state and so repeats the same random choices, while the
        // copies within an image go on drawing and differ.
        random = atStart;
        for (int i = 0; i < count; ++i) {
            const auto times = static_cast<float>(i);
            Context own = context;
            own.mirrored *= image;
            // The mirror stands to the left of the step, so steps are mirrored too: with a step of
            // 2 along x, copy 2 lies at 4 and its image at -4.
            own.placement *= Compose({}, {}, image) * Compose(step * times, FromEuler(spin * times), Vec3(1));
            // Without its own `repeat` an item goes on seeing the one around it.
            if (copies.Has("repeat")) own.scope.SetRepeat(i, count);
            if (copies.Has("mirror")) own.scope.Set("image", image == Vec3(1) ? 0 : 1);
            if (!declaresFirst) Declare(map, own, overrides);
            Settings settings(word, map, own.scope);
            const auto condition = settings.Get<Value>("if", true);
            if (condition.AsBool(condition.AsFloat() > 0)) AddCopy(settings, own, into);
        }
    }
    if (resumed) random = *resumed;
}

void ModelBuilder::AddCopy(Settings& settings, Context& context, Field& into) {
    const std::string& word = settings.Word();
    // These were dealt with in `AddItem` and `Declare`. They are taken here so that `RejectOthers`
    // doesn't report them.
    for (const char* key : {"seed", "repeat", "step", "spin", "mirror", "let", "parts", "import"}) {
        settings.Take(key);
    }
    if (word == "model") {
        for (const char* key : {"variants", "occlusion", "ground"}) settings.Take(key);
    }
    // Must come before the node is opened and the unit is read, as both depend on the item's own
    // placement.
    Inherit(settings, context);
    if (word == "node") OpenNode(settings, context);

    const float unit = context.Unit();
    const Roughness roughness = ReadRoughness(settings, unit);
    Field field = IsShapeWord(word) ? AddShape(settings, context, roughness)
                  : word == "use"   ? AddUsed(settings, context)
                                    : AddChildren(settings, context);
    // For a crisp shape the field is empty and its bumps are already in the surface. `Combine`
    // then ignores it.
    field.Roughen(roughness);
    field.Hollow(settings.Get("hollow", 0.0f) * unit);
    const float join = settings.Get("join", context.blend) * unit;
    settings.RejectOthers();

    // Inside a tool, a solid or a model has to go into the tool's field instead of becoming
    // visible itself. A node is meshed even there.
    const bool standsAlone = word == "node" || (!context.isTool && (word == "solid" || word == "model"));
    if (!standsAlone) return into.Combine(std::move(field), ModeOf(word), join);
    Surface surface = MeshField(field, std::min(context.detail, kFinestDetail), context.triangles);
    // Without a setting the mesher's own smoothing stays.
    if (context.crease) Recrease(surface, *context.crease);
    AddSurface(std::move(surface), context);
}

void ModelBuilder::Declare(const Value& map, Context& context, const Value& overrides) {
    // Stops a file that includes itself before the stack runs out. The context is shared with the
    // caller here, so the count is taken back at the end.
    if (++context.depth > kDeepestNesting)
        throw Mistake(map, "This is nested too deeply: a file or a part contains itself.");
    for (const auto& [key, value] : map.Members()) {
        // Only the variables and parts of an imported file are taken over, not its items. Members
        // are read in order, so a later part replaces an earlier one of the same name.
        if (key == "import") Declare(Included(value, context), context, overrides);
        if (key == "let") context.scope.Let(value, overrides);
        if (key != "parts") continue;
        // Points into the document, which must therefore stay in place as long as the context is
        // used.
        for (const auto& [name, part] : value.Members()) context.parts[name] = &part;
    }
    --context.depth;
}

void ModelBuilder::Inherit(Settings& settings, Context& context) {
    const Vec3 at = settings.Get("at", Vec3(0)), turn = settings.Get("turn", Vec3(0));
    context.placement *= Compose(at, FromEuler(turn), settings.Positive("scale", Vec3(1)));
    if (const Field::Mode mode = ModeOf(settings.Word()); mode != Field::Mode::Add) {
        context.isTool = true;
        // Cutting and keeping leave the colour alone unless the tool names one, which the next
        // step checks. Paint always brings its look.
        context.keepsLook = mode != Field::Mode::Paint;
    }
    // Needs the finished placement, because the ends of a fade are given in the item's space.
    if (context.look.Change(settings, context.placement)) context.keepsLook = false;
    context.crisp = settings.Get("crisp", context.crisp);
    context.blend = settings.Get("blend", context.blend);
    context.crease = settings.Get("crease", context.crease);
    context.triangles = settings.Positive("triangles", context.triangles);
    context.detail = settings.Positive("detail", context.detail);
}

Field ModelBuilder::AddShape(Settings& settings, const Context& context, Roughness roughness) {
    // A tool needs a distance, so it ignores an inherited `crisp`.
    Shape shape = ReadShape(settings, context.crisp && !context.isTool);
    Look look = context.look;
    // Part of the comparison in `IndexOf`, so shapes with and without their own coordinates get
    // separate looks.
    look.hasOwnUvs = shape.hasOwnUvs;
    const int lookIndex = context.keepsLook ? Field::kNoLook : IndexOf(look);
    if (shape.distance) return {std::move(shape), context.placement, lookIndex};
    if (context.isTool) settings.Fail("is always crisp, so it can't cut, keep or paint");

    Transform(shape.surface, context.placement);
    for (Face& face : shape.surface) {
        face.look = lookIndex;
        // The shift depends only on the position, so corners that meet in one place move together
        // and no cracks open.
        for (Corner& corner : face.corners) corner.position += roughness.Shift(corner.position);
    }
    // Bumps have changed the faces, so normals are made anew, and before `AddSurface`, as tints
    // may read them.
    Recrease(shape.surface, context.crease.value_or(settings.Word() == "rock" ? 0 : kDefaultCrease));
    AddSurface(std::move(shape.surface), context);
    return {};
}

Field ModelBuilder::AddChildren(Settings& settings, const Context& context) {
    Field field;
    for (const auto& [word, map] : settings.Map().Members()) {
        // Other words are left for `RejectOthers`. The order of the file matters: a cut acts only
        // on what stands before it.
        if (!IsShapeWord(word) && !kContainers.contains(word)) continue;
        settings.Take(word);
        AddItem(word, map, context, field);
    }
    return field;
}

// The context is a copy, so the variables from `with` and the parts of the file end with this
// item.
Field ModelBuilder::AddUsed(Settings& settings, Context context) {
    const auto overrides = settings.Get("with", Value::Map());
    context.scope.Let(overrides);
    const Value* file = settings.Take("model");
    const std::string part = settings.Name("part");
    Field field;
    if (part.empty()) {
        if (!file) settings.Fail("needs a 'part' or a 'model'");
        // Outside a tool the model is meshed on its own and the returned field stays empty; inside
        // one it comes back as a field.
        AddItem("model", Included(*file, context), context, field, overrides);
        return field;
    }
    // With a part named, the file only lends its declarations and none of its other items appear.
    if (file) Declare(Included(*file, context), context, overrides);
    if (!context.parts.contains(part)) throw Mistake(settings.Map(), fmt::format("There is no part '{}'.", part));
    AddItem("part", *context.parts.at(part), context, field, overrides);
    return field;
}

void ModelBuilder::OpenNode(Settings& settings, Context& context) {
    Model::Node node{settings.Name("name")};
    if (node.name.empty()) settings.Fail("needs 'name'");
    char& side = node.name.back();
    // In an image mirrored along x, "ArmL" becomes "ArmR".
    if (context.mirrored.x < 0 && (side == 'L' || side == 'R')) side = side == 'L' ? 'R' : 'L';

    // Root's transform is the object's own, so the nodes directly in it stand beside it.
    node.parent = context.node == 0 ? Model::kNoParent : context.node;
    node.position = context.placement * Vec4(settings.Get("pivot", Vec3(0)), 1);
    // A mirrored placement is no rotation. Applying the same signs again cancels the flip, so the
    // axes can be turned into one.
    const Mat4 unmirrored = context.placement * Compose({}, {}, context.mirrored);
    node.rotation = LookRotation(unmirrored[2], unmirrored[1]);
    const int index = static_cast<int>(model.nodes.size());
    // Read before `context.node` changes, since the group is inherited from the enclosing node.
    node.shadeGroup = settings.Get("apart", false) ? index : model.nodes[context.node].shadeGroup;
    context.node = index;
    // Added before any children are read, which keeps parents ahead of them in the list.
    model.nodes.push_back(std::move(node));
}

void ModelBuilder::AddSurface(Surface surface, const Context& context) {
    for (Face& face : surface) {
        model.looks[face.look].Apply(face);
        model.nodes[context.node].surface.push_back(face);
    }
}

const Value& ModelBuilder::Included(const Value& name, const Context& context) {
    const std::string fileName = context.scope.Spell(name) + ".model";
    // A file used several times is loaded once, and all uses share the document.
    if (!documents.contains(fileName)) documents[fileName] = job.IncludeDocument(fileName, name);
    return documents[fileName];
}

int ModelBuilder::IndexOf(const Look& look) {
    // Equal looks share an index, so the mesher draws no border between parts coloured alike.
    // Looks are only appended, which keeps earlier indices valid.
    const auto index = static_cast<size_t>(std::ranges::find(model.looks, look) - model.looks.begin());
    if (index == model.looks.size()) model.looks.push_back(look);
    return static_cast<int>(index);
}

}  // namespace Bake
