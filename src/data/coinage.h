#pragma once

namespace data {

// The party's money: one florin is 20 groschens, one groschen 12 pfennigs.
inline constexpr int groschens_per_florin = 20;
inline constexpr int pfennigs_per_groschen = 12;

}  // namespace data
