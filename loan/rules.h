// Figures of the loan rules that more than one routine applies.
#pragma once

namespace loan {

// Amount lent per unit of contribution base and per year of the term.
inline constexpr double kPerBaseAndYear = 5.4;
// A second-hand house built before this year gets neither term nor ratio.
inline constexpr double kOldestBuildYear = 1990;

}  // namespace loan
