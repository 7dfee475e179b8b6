/*
 * Tracks picked amounts and their running cost. Changes are cut to a permitted step first and then
 * applied by `Change`, which checks nothing itself. Lines are never removed, so an index from
 * `Offer` stays valid.
 */
#include "model/shop/Basket.h"

#include <algorithm>
#include <limits>

namespace vask {

int Basket::Offer(int ware, int64_t price, int64_t room) {
    // A holding above its cap gives negative room, which becomes 0.
    const int64_t fitting = std::clamp<int64_t>(room, 0, std::numeric_limits<int>::max());
    lines_.push_back({.ware = ware, .price = price, .room = static_cast<int>(fitting)});
    return static_cast<int>(lines_.size()) - 1;
}

void Basket::Add(int line, int64_t step) {
    Change(line, std::clamp<int64_t>(step, 0, MostToAdd(line)));
}

void Basket::Remove(int line, int64_t step) {
    Change(line, -std::clamp<int64_t>(step, 0, amount(line)));
}

void Basket::Fill(int line) {
    Change(line, MostToAdd(line));
}

std::vector<Basket::Line> Basket::Purchases() const {
    std::vector<Line> purchases = lines_;
    std::erase_if(purchases, [](const Line& line) { return line.amount == 0; });
    return purchases;
}

int64_t Basket::MostToAdd(int line) const {
    const Line& entry = lines_[line];
    // Also keeps the division below from meeting a zero price.
    if (entry.price <= 0) return 0;
    // With 1000 in funds, a price of 300 and 2 already picked, 400 is left and 1 more fits.
    return std::clamp<int64_t>(fundsLeft() / entry.price, 0, entry.room - entry.amount);
}

void Basket::Change(int line, int64_t by) {
    lines_[line].amount += static_cast<int>(by);
    total_ += lines_[line].price * by;
}

}  // namespace vask
