#include "base/json.h"

#include <cmath>

#include "support/checks.h"

namespace vorlane::test {

TEST(Json, NestingBeyond128LevelsIsMalformed) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(try_parse_json(nested(128)));
  EXPECT_FALSE(try_parse_json(nested(129)));
  EXPECT_THAT(error_of([&] { parse_json(nested(1'000'000)); }), HasSubstr("nested deeper"));
  EXPECT_TRUE(try_parse_json(R"(["\"\\", ")" + std::string(200, '[') + "\"]")) << "brackets in a string do not nest";
}

TEST(Json, WritingNeverFails) {
  const OrderedJson record = {{"text", "a\xFF"}, {"number", NAN}, {"absent", std::optional<int>()}};
  EXPECT_EQ(json_text(record), "{\"text\":\"a\uFFFD\",\"number\":null,\"absent\":null}");
}

TEST(Json, LookUpsTolerateAnyShape) {
  const Json answer = parse_json(R"({"choices": [{"text": "hi", "n": 2}]})");
  EXPECT_EQ(text_at(answer, "choices", 0, "text"), "hi");
  EXPECT_EQ(text_at(answer, "choices", 0, "n"), std::nullopt);
  EXPECT_EQ(number_at(answer, "choices", 1, "n"), std::nullopt);
  EXPECT_THAT(elements_at(answer, "choices", "text"), IsEmpty());
}

}  // namespace vorlane::test
