#pragma once
// A 1-based, bounds-checked array: the level's lists are numbered from 1, while numbers stored
// inside records are 0-based, so stored number k is entry k + 1.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace dov {

template <typename T> class Array1 {
  public:
    Array1() = default;
    explicit Array1(int n) { resize(n); }

    // Number of entries; indices run 1..size().
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool contains(int i) const { return i >= 1 && i <= size(); }

    // Resizes to n entries; n of 0 or less leaves the array empty.
    void resize(int n) { items_.resize(n > 0 ? static_cast<std::size_t>(n) : 0); }
    void clear() { items_.clear(); }
    void reserve(int n) { items_.reserve(n > 0 ? static_cast<std::size_t>(n) : 0); }

    T& operator()(int i) { return items_[check(i)]; }
    const T& operator()(int i) const { return items_[check(i)]; }
    T& at(int i) { return items_[check(i)]; }
    const T& at(int i) const { return items_[check(i)]; }

    void push_back(const T& value) { items_.push_back(value); }
    void push_back(T&& value) { items_.push_back(std::move(value)); }
    // Removes entry i; later entries move down by one.
    void erase(int i) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(check(i))); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }

    bool operator==(const Array1&) const = default;

  private:
    std::size_t check(int i) const {
        if (i < 1 || i > size())
            throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(size()));
        return static_cast<std::size_t>(i - 1);
    }
    std::vector<T> items_;
};

} // namespace dov
