/*
 * Builds fixed-width labels by padding a name on the left for attributes and on the right for
 * skills.
 */
#include "data/character_labels.h"

namespace data {
namespace {

constexpr std::size_t kAttributeWidth = 3;
constexpr std::size_t kSkillWidth = 5;

std::string blanks_for(std::string_view name, std::size_t width) {
  // The sizes are unsigned, so a name wider than its column must get no blanks instead of a
  // wrapped, huge count.
  return std::string(name.size() < width ? width - name.size() : 0, ' ');
}

}  // namespace

std::string attribute_label(std::size_t k) {
  const std::string_view name = attribute_names.at(k);
  return blanks_for(name, kAttributeWidth) + std::string(name) + ": ";
}

std::string skill_label(std::size_t k) {
  const std::string_view name = skill_names.at(k);
  return std::string(name) + blanks_for(name, kSkillWidth) + ": ";
}

}  // namespace data
