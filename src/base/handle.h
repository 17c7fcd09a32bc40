#pragma once

#include <memory>

namespace vanteris {

// Base of the records that a `Handle` can point to. Identity goes with the address: a copy is another
// record, and a record overwritten in place stays the same one.
class Watched {
public:
    Watched() = default;
    Watched(const Watched&) noexcept {}
    // Keeps its own life, so there is nothing to copy, from itself or from another.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Watched& operator=(const Watched&) noexcept { return *this; }
    ~Watched() = default;

private:
    template <class T>
    friend class Handle;

    std::weak_ptr<void> Life() const {
        if (!life_) life_ = std::make_shared<char>();
        return life_;
    }

    mutable std::shared_ptr<void> life_;
};

// A pointer to a record that reads null once the record is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* record) : record_(record) {
        if (record) life_ = record->Life();
    }

    T* get() const { return life_.expired() ? nullptr : record_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* record_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace vanteris
