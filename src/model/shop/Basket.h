#pragma once

#include <cstdint>
#include <vector>

namespace vask {

/// What a customer has picked in a shop. It never holds more than they can pay for or carry.
///
///     basket = Basket(gold);
///     const int line = basket.Offer(number, price, cap - held);
///     basket.Add(line, step);
///     for (const Basket::Line& bought : basket.Purchases()) Grant(bought.ware, bought.amount);
class Basket {
public:
    struct Line {
        int ware = 0;  ///< The record's number.
        int64_t price = 0;
        int room = 0;  ///< How many more the customer can carry.
        int amount = 0;
    };

    explicit Basket(int64_t funds = 0) : funds_(funds) {}

    /// Makes an empty line, and returns the index by which the rest know it.
    int Offer(int ware, int64_t price, int64_t room);

    /// Adds as much of `step` as funds and room allow. What has no price is not for sale.
    void Add(int line, int64_t step = 1);
    void Remove(int line, int64_t step = 1);
    void Fill(int line);

    bool CanAdd(int line) const { return MostToAdd(line) > 0; }
    bool CanRemove(int line) const { return amount(line) > 0; }
    bool IsFull(int line) const { return amount(line) >= lines_[line].room; }

    int amount(int line) const { return lines_[line].amount; }
    int64_t value(int line) const { return lines_[line].price * amount(line); }
    int64_t total() const { return total_; }
    int64_t fundsLeft() const { return funds_ - total_; }

    /// Leaves out the empty lines: granting none of something would still mark it as obtained.
    std::vector<Line> Purchases() const;

private:
    int64_t MostToAdd(int line) const;
    void Change(int line, int64_t by);

    std::vector<Line> lines_;
    int64_t funds_ = 0;
    int64_t total_ = 0;
};

}  // namespace vask
