#pragma once

#include <deque>

namespace pelora {

/// The last few hundred things that a service was given, oldest first.
template <class T>
class Recent {
public:
    static constexpr std::size_t kCapacity = 500;

    void Add(T item) {
        if (items_.size() == kCapacity) items_.pop_front();
        items_.push_back(std::move(item));
    }

    const std::deque<T>& Items() const { return items_; }

private:
    std::deque<T> items_;
};

}  // namespace pelora
