/*
 * Sorts positions instead of elements, bottom-up: neighbouring runs of width 1, 2, 4 and so on are
 * merged until one run spans all.
 */
#include "base/List.h"

#include <numeric>

namespace game::detail {

// On a tie the left run's position goes first, which keeps the sort stable; run bounds, not
// `less`, end each merge.
std::vector<int> SortedOrder(int count, bool (*less)(void* context, int a, int b), void* context) {
    const auto size = static_cast<size_t>(count);
    std::vector<int> order(size);
    std::vector<int> merged(size);
    std::iota(order.begin(), order.end(), 0);
    for (size_t width = 1; width < size; width *= 2) {
        for (size_t start = 0; start < size; start += 2 * width) {
            const size_t middle = std::min(start + width, size);
            const size_t end = std::min(middle + width, size);
            size_t left = start;
            size_t right = middle;
            for (size_t out = start; out < end; ++out) {
                const bool takeRight = left == middle || (right < end && less(context, order[right], order[left]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        // The merged runs become the next pass's input; the old order is then overwritten in full.
        order.swap(merged);
    }
    // For a count of 0 or 1 no pass runs and `less` is never called.
    return order;
}

} // namespace game::detail
