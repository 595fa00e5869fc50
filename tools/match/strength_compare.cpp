#include "tools/match/strength_compare.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mt {
namespace {

// The value below which a share `q` of the sorted values lies (nearest rank).
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

std::optional<std::pair<int, ComputerStrength>> ParseSeatStrength(std::string_view text) {
  if (text.size() < 3 || text[1] != ':' || text[0] < '1' || text[0] > '3') return std::nullopt;
  const int seat = text[0] - '0';
  const std::string_view strength = text.substr(2);
  if (strength == "classic") return std::pair{seat, ComputerStrength::Classic};
  if (strength == "expert") return std::pair{seat, ComputerStrength::Expert};
  return std::nullopt;
}

StrengthComparison CompareStrength(MatchPlayOptions options, int seat) {
  options.strengths[seat] = ComputerStrength::Classic;
  const MatchTally classic = PlayDeals(options);
  options.strengths[seat] = ComputerStrength::Expert;
  const MatchTally expert = PlayDeals(options);

  StrengthComparison result;
  const std::size_t n = std::min(classic.dealPoints.size(), expert.dealPoints.size());
  result.deals = static_cast<int>(n);
  if (n == 0) return result;
  double sumClassic = 0, sumExpert = 0, sumDiff = 0, sumDiff2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double a = classic.dealPoints[i][seat], b = expert.dealPoints[i][seat];
    sumClassic += a;
    sumExpert += b;
    sumDiff += b - a;
    sumDiff2 += (b - a) * (b - a);
  }
  const double count = static_cast<double>(n);
  result.classicMean = sumClassic / count;
  result.expertMean = sumExpert / count;
  result.gain = sumDiff / count;
  if (n > 1) {
    const double variance = (sumDiff2 - count * result.gain * result.gain) / (count - 1);
    result.halfWidth = 1.96 * std::sqrt(std::max(variance, 0.0) / count);
  }
  result.moves = expert.expertMoveMs.size();
  result.medianMs = Quantile(expert.expertMoveMs, 0.5);
  result.p90Ms = Quantile(expert.expertMoveMs, 0.9);
  return result;
}

}  // namespace mt
