#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// Lets the graphics card's copy of something notice that its source has changed or is gone.
class Revision {
public:
    Revision() = default;
    /// A copy of the source is a new source.
    Revision(const Revision&) {}
    Revision& operator=(const Revision&) {
        Advance();
        return *this;
    }

    /// Tells sources apart, in the order in which they were made.
    uint32_t Source() const { return source; }
    uint32_t Number() const { return *number; }
    void Advance() { ++*number; }
    std::weak_ptr<const void> Lifetime() const { return number; }

private:
    static inline uint32_t sources = 0;

    uint32_t source = ++sources;
    std::shared_ptr<uint32_t> number = std::make_shared<uint32_t>(1);
};

}  // namespace Engine
