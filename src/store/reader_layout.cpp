#include "store/reader_layout.h"

namespace store {

std::span<const LineField> lineFields(Mode mode) {
  return mode == Mode::Tevo ? std::span<const LineField>(kTevoLine)
                            : std::span<const LineField>(kLumoraLine);
}

std::size_t lineWidth(Mode mode) { return lineWidth(lineFields(mode)); }

std::size_t bookletField(Mode mode) {
  return mode == Mode::Tevo ? tevo_field::kBooklet : lumora_field::kBooklet;
}

}  // namespace store
