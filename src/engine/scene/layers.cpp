/*
 * Gives each layer name an index at its first use, from one table shared by the whole program in
 * which "Default" is 0. A mask holds one bit per index. The codecs let content use just the names
 * that the "Layers" asset lists, while code may make a layer of any name.
 */
#include "engine/scene/layers.h"

#include <deque>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

struct LayerTable : Resource {
    std::vector<std::string> names;

    static void Describe(Description<LayerTable>& table) { table.Field("names", &LayerTable::names); }
};

// Being local to the function, the table is ready for layers made during static initialisation. A
// deque leaves its strings in place as it grows, so the views that Name gives out stay valid.
std::deque<std::string>& NamesInUse() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) : index(IndexOf(NamesInUse(), name)) {
    if (index >= 0) return;
    // A new name takes the next free index, so the third name in use gets 2. The limit of 32 keeps
    // the shift in LayerMask within its 32 bits.
    index = static_cast<int>(NamesInUse().size());
    if (index < kMost) {
        NamesInUse().emplace_back(name);
    } else {
        Log::Error("There is no room for a layer '{}'.", name);
        index = 0;
    }
}

std::string_view Layer::Name() const {
    return NamesInUse()[index];
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits |= LayerMask(layer).bits;
}

LayerMask LayerMask::FromBits(uint32_t bits) {
    LayerMask mask;
    mask.bits = bits;
    return mask;
}

void Codec<Layer>::Read(Layer& layer, const Value& value, Reader& reader) {
    const Asset<LayerTable> table = Resources().Find<LayerTable>("Layers");
    // The name is checked first because making a Layer registers it, and a misspelt one would use
    // up an index for good.
    if (!table || !Contains(table->names, value.AsString())) return reader.Expected(value, "a layer of Layers.data");
    layer = Layer(value.AsString());
}

void Codec<LayerMask>::Read(LayerMask& mask, const Value& value, Reader& reader) {
    if (value.AsString() == "all") {
        mask = LayerMask::All();
        return;
    }
    // `{ except: Names }` is every layer but those, and so takes in layers that are added later.
    const Value* except = value.IsMap() ? value.Find("except") : nullptr;
    if (value.IsMap() && !except) return reader.Expected(value, "`all`, layers, or `{ except: layers }`");
    const Value& named = except ? *except : value;
    std::vector<Layer> layers;
    // A single name is wrapped in a list, so both spellings are read the same way.
    ReadValue(layers, named.IsList() ? named : Value::List({named}), reader);
    mask = {};
    for (const Layer layer : layers) mask = mask | layer;
    // Excepting layers 0 and 2 turns bits 0x5 into 0xFFFFFFFA.
    if (except) mask = ~mask;
}

}  // namespace Engine

template class Registered<Engine::LayerTable>;
