#pragma once
// A place on the open save for one command area's own state (a recruiting pitch in progress, the
// unlocks waiting for the interface), held without the session knowing the area's types. The area
// fills and reads it with its own type; the state ends with the save.

#include <memory>
#include <utility>

namespace bt {

class AreaSlot {
public:
    // The state held, or null while the slot is empty or holds another type.
    template <typename T>
    T* find() {
        auto* held = dynamic_cast<Held<T>*>(held_.get());
        return held == nullptr ? nullptr : &held->value;
    }

    // The state held; an empty slot is first given a default-made one.
    template <typename T>
    T& get() {
        if (T* value = find<T>()) return *value;
        return emplace<T>();
    }

    // Replaces whatever the slot held.
    template <typename T, typename... Args>
    T& emplace(Args&&... args) {
        auto held = std::make_unique<Held<T>>(std::forward<Args>(args)...);
        T& value = held->value;
        held_ = std::move(held);
        return value;
    }

    void reset() { held_.reset(); }
    bool empty() const { return held_ == nullptr; }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <typename T>
    struct Held final : Base {
        template <typename... Args>
        explicit Held(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    std::unique_ptr<Base> held_;
};

}  // namespace bt
