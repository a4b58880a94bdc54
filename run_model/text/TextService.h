#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "run_model/text/Sign.h"

// Renders effect descriptions: translates the text key, fills "{0}", "{1}", ...
// with the translated arguments, adds "+" and "%" where the key wants them and
// colours the arguments by the effect's sign.
class TextService {
 public:
  using IndexTable = std::map<std::string, std::vector<int>, std::less<>>;

  // Text key -> indexes of the arguments that get a sign ("+" before a
  // non-negative whole number).
  static const IndexTable keys_needing_operator;
  // Text key -> indexes of the arguments that get "%" after them.
  static const IndexTable keys_needing_percent;

  static std::string GetText(std::string_view key, const std::vector<std::string>& args, Sign text_sign, bool colored);

  // The key's index list, or an empty list for a key not in the table.
  static const std::vector<int>& GetNeedingOperator(std::string_view key);
  static const std::vector<int>& GetNeedingPercent(std::string_view key);
  static bool ContainsKey(const std::vector<int>& args, int value);
  // With `needOperator`, GetOperator(value) + value; with `needPercent`, "%" after.
  static std::string GetValue(const std::string& value, bool needOperator, bool needPercent);
  // "+" when the text reads as a whole number of 0 or more; "" otherwise, so
  // negatives keep their own "-" and words get nothing.
  static std::string GetOperator(std::string_view value);

 private:
  // Shared scratch text, emptied at the start of every rendering.
  static std::string m_StringBuilder;
};
