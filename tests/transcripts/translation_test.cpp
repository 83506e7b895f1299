#include "manifest/addresses.h"
#include "transcripts/translation/batches.h"
#include "transcripts_fixture.h"

namespace vorlane::test {
namespace {

using Texts = std::vector<std::string>;

const std::string public_route = "translate.googleapis.com/translate_a/single";
const std::string maker_route = fmt::format("tr.{}/api/tr", manifest::maker_domain);

std::string text_in(const net::ServerRequest& request) {
  return net::query_value(request.method == "POST" ? request.body : request.query(), "q").value();
}

/// Puts "译" before each line.
net::ServerResponse translate_lines(const net::ServerRequest& request) {
  const Json mark = Json::array({"译"});
  const Json lines = Json::array({replace_all(text_in(request), "\n", " \n译"), "source"});
  return {.body = json_text(Json{{mark, nullptr, lines}, nullptr, "en"})};
}

class Translation : public AppTest {
 protected:
  Texts translate(const Texts& texts, Json target = nullptr) {
    return call("translate_texts", {{"texts", texts}, {"target", target}}).get<Texts>();
  }

  Texts sent_to(const std::string& route) {
    Texts texts;
    for (const auto& request : outside.requests(route)) texts.push_back(text_in(request));
    return texts;
  }
};

TEST(Batches, TheBudgetCountsCharactersAndLineFeeds) {
  const Texts texts = {"一二", "a\nb", "c", "一二三四五六七八", "d"};
  EXPECT_EQ(transcripts::batch_texts(texts, 7),
            (std::vector<Texts>{{"一二", "a b"}, {"c"}, {"一二三四五六七"}, {"d"}}));
}

TEST_F(Translation, EachTextIsSentOnceForEachTarget) {
  outside.on(public_route, translate_lines);
  EXPECT_THAT(translate({}), IsEmpty());
  EXPECT_THAT(translate({"a&b", " ", "two\nlines"}), ElementsAre("译a&b", "", "译two lines"));
  const auto request = outside.requests().at(0);
  EXPECT_EQ(request.query(), "client=gtx&sl=auto&dt=t&tl=zh-CN");
  EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.body, "q=a%26b%0Atwo+lines");

  EXPECT_THAT(translate({"two\nlines", "new", "a&b"}), ElementsAre("译two lines", "译new", "译a&b"));
  translate({"new"}, "zh-CN");
  translate({"new"}, "ja");
  EXPECT_THAT(sent_to(public_route), ElementsAre("a&b\ntwo lines", "new", "new"));
}

TEST_F(Translation, ACachedTranslationThatCannotBeReadCostsOnlyItself) {
  outside.on(public_route, translate_lines);
  translate({"one", "two", "three"});
  state().db.lock()->run_batch("UPDATE tr_cache SET value=X'FF' WHERE value='译two'");
  EXPECT_THAT(translate({"one", "two", "three"}), ElementsAre("译one", "译two", "译three"));
  EXPECT_THAT(sent_to(public_route), ElementsAre("one\ntwo\nthree", "two"));
}

TEST_F(Translation, TextsAreSentAloneWhenTheLinesDoNotMatch) {
  outside.serve(public_route, R"([[["一\n二 "]]])");
  EXPECT_THAT(translate({"a", "b", "c"}), ElementsAre("一\n二", "一\n二", "一\n二"));
  EXPECT_THAT(sent_to(public_route), ElementsAre("a\nb\nc", "a", "b", "c"));
}

TEST_F(Translation, TheMakersEndpointTakesOverAtTheFirstFailureAndCutTextsAreCachedWhole) {
  outside.on(public_route, [](const net::ServerRequest& request) {
    return text_in(request).starts_with('b') ? net::ServerResponse{429} : translate_lines(request);
  });
  outside.on(maker_route, translate_lines);
  const Texts texts = {std::string(3501, 'a'), std::string(3499, 'b'), "c", "d"};
  const std::string cut_a(3500, 'a');
  const std::string cut_b(300, 'b');

  EXPECT_THAT(translate(texts), ElementsAre("译" + cut_a, "译" + cut_b, "译c", "译d"));
  EXPECT_THAT(sent_to(public_route), ElementsAre(cut_a, texts[1]));
  EXPECT_EQ(outside.requests().back().query(), "tl=zh-CN&q=c%0Ad");

  const size_t requests = outside.requests().size();
  EXPECT_THAT(translate(texts), ElementsAre("译" + cut_a, "译" + cut_b, "译c", "译d"));
  EXPECT_EQ(outside.requests().size(), requests);
  EXPECT_THAT(translate({cut_a}), ElementsAre("译" + cut_a));
  EXPECT_THAT(sent_to(public_route), ElementsAre(cut_a, texts[1], cut_a));
}

TEST_F(Translation, WhenBothEndpointsFailNothingIsCached) {
  outside.on(maker_route, [](const net::ServerRequest& request) {
    return text_in(request) == "b" ? net::ServerResponse{500} : translate_lines(request);
  });
  const Json arguments = {{"texts", Texts{std::string(300, 'a'), "b"}}};
  EXPECT_EQ(rejection("translate_texts", arguments), "翻译失败（翻译服务返回 500），请检查网络或在设置里配置代理");
  outside.serve(maker_route, "[null]");
  EXPECT_THAT(rejection("translate_texts", arguments), HasSubstr("（翻译服务没有返回内容）"));
  EXPECT_EQ(state().db.lock()->prepare("SELECT COUNT(*) FROM tr_cache").value<int>(), 0);
}

}  // namespace
}  // namespace vorlane::test
