#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/codec.h"

namespace Engine {

/// What can be done with a field of one type without knowing the type.
struct FieldType {
    const std::type_info& type;
    void (*read)(void* field, const Value& value, Reader& reader);
    Value (*write)(const void* field);
    void (*assign)(void* field, const void* source);
    void (*remap)(void* field, const CopyMap& copies);
};

template <class T>
inline constexpr FieldType kFieldType{
    typeid(T),
    [](void* field, const Value& value, Reader& reader) { ReadValue(*static_cast<T*>(field), value, reader); },
    [](const void* field) { return ToValue(*static_cast<const T*>(field)); },
    [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
    [](void* field, const CopyMap& copies) { RemapReferences(*static_cast<T*>(field), copies); },
};

struct FieldInfo {
    std::string_view name;
    const FieldType* type;
    std::function<void*(void* instance)> locate;

    /// The field of that instance, if it has this type.
    template <class T>
    T* In(void* instance) const {
        return type->type == typeid(T) ? static_cast<T*>(locate(instance)) : nullptr;
    }
};

struct OperationInfo {
    std::string_view name;
    /// Reads the argument, if the operation takes one, and calls. With a null instance it only reads.
    std::function<void(void* instance, const Value& argument, Reader& reader)> call;
};

/// The fields and operations of one class, its bases' first. An `instance` points at an object of exactly that class.
struct ClassInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    void Read(void* instance, const Value& map, Reader& reader) const;
    Value Write(const void* instance) const;
    void Assign(void* instance, const void* source) const;
    void Remap(void* instance, const CopyMap& copies) const;
};

template <class T>
const ClassInfo& ClassOf();

/// The one list of a class's designer fields and of the operations that content may call. It drives loading, copying,
/// records, animated fields and calls by name. A class fills it in `static void Describe(Description<T>&)`; one that
/// has no `Describe` of its own is described like its base.
template <class T>
class Description {
public:
    explicit Description(ClassInfo& info) : info(info) {}

    /// Takes over a base's description. Name it first.
    template <class B>
    void Base() {
        const auto toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        for (const FieldInfo& field : ClassOf<B>().fields) {
            info.fields.push_back(
                {field.name, field.type, [&field, toBase](void* at) { return field.locate(toBase(at)); }});
        }
        for (const OperationInfo& operation : ClassOf<B>().operations) {
            info.operations.push_back(
                {operation.name, [&operation, toBase](void* at, const Value& with, Reader& reader) {
                     operation.call(toBase(at), with, reader);
                 }});
        }
    }

    template <class M, class Owner>
    void Field(std::string_view name, M Owner::*member) {
        info.fields.push_back({name, &kFieldType<M>, [member](void* at) { return &(static_cast<T*>(at)->*member); }});
    }

    template <class Result, class Owner>
    void Operation(std::string_view name, Result (Owner::*method)()) {
        static_assert(
            !requires { typename Result::promise_type; }, "Bind an operation that runs the sequence.");
        info.operations.push_back({name, [method](void* at, const Value&, Reader&) {
                                       if (at) (static_cast<T*>(at)->*method)();
                                   }});
    }

    template <class Result, class Owner, class Argument>
    void Operation(std::string_view name, Result (Owner::*method)(Argument)) {
        static_assert(
            !requires { typename Result::promise_type; }, "Bind an operation that runs the sequence.");
        info.operations.push_back({name, [method](void* at, const Value& with, Reader& reader) {
                                       std::remove_cvref_t<Argument> argument{};
                                       const size_t problemsBefore = reader.problems.size();
                                       ReadValue(argument, with, reader);
                                       if (!at || reader.problems.size() != problemsBefore) return;
                                       (static_cast<T*>(at)->*method)(argument);
                                   }});
    }

private:
    ClassInfo& info;
};

namespace Detail {

template <class T, class Describer>
void DescribeWith(ClassInfo& info, void (*describe)(Description<Describer>&)) {
    Description<T> description(info);
    if constexpr (std::same_as<T, Describer>) {
        describe(description);
    } else {
        description.template Base<Describer>();
    }
}

}  // namespace Detail

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = [] {
        ClassInfo made{NameOf(typeid(T))};
        if constexpr (Described<T>) Detail::DescribeWith<T>(made, &T::Describe);
        return made;
    }();
    return info;
}

/// A described record can be a field of another.
template <Described T>
struct Codec<T> {
    static void Read(T& target, const Value& value, Reader& reader) { ClassOf<T>().Read(&target, value, reader); }
    static Value Write(const T& source) { return ClassOf<T>().Write(&source); }
    static void Remap(T& target, const CopyMap& copies) { ClassOf<T>().Remap(&target, copies); }
};

}  // namespace Engine
