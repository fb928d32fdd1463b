/*
 * Walks a class's field list to load, save, copy or remap an instance whose type is known only
 * through its description. For each field, `locate` turns the instance pointer into the field's
 * address, and the field's type supplies the function that works on it.
 */
#include "engine/base/description.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Searches from the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* LastNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return LastNamed(fields, fieldName);
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
    return LastNamed(operations, operationName);
}

void ClassInfo::Read(void* instance, const Value& map, Reader& reader) const {
    if (!map.IsMap()) return reader.Expected(map, fmt::format("the fields of {} in braces", name));
    for (const auto& [key, value] : map.Members()) {
        if (const FieldInfo* field = FindField(key)) {
            field->type->read(field->locate(instance), value, reader);
        } else {
            // An unknown key is reported and the loop goes on, so the remaining fields are still
            // read.
            reader.Report(value, fmt::format("{} has no field '{}'.", name, key));
        }
    }
}

Value ClassInfo::Write(const void* instance) const {
    Value map = Value::Map();
    for (const FieldInfo& field : fields) {
        // `locate` takes a mutable pointer because reading uses it too; `write` receives the
        // address as const.
        map.Add(std::string(field.name), field.type->write(field.locate(const_cast<void*>(instance))));
    }
    return map;
}

void ClassInfo::Assign(void* instance, const void* source) const {
    for (const FieldInfo& field : fields) {
        // Both pointers must be to objects of the described class, since one `locate` serves both.
        field.type->assign(field.locate(instance), field.locate(const_cast<void*>(source)));
    }
}

void ClassInfo::Remap(void* instance, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) field.type->remap(field.locate(instance), copies);
}

}  // namespace Engine
