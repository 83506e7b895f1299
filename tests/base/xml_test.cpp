#include "base/xml.h"

#include <fmt/core.h>

#include "base/xml_encoding.h"
#include "platform/files.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace vorlane::test {
namespace {

std::string fault_of(const std::string& text) {
  return error_of([&] { XmlDocument{text}; });
}

/// Each "{}" in the piece becomes the number of its turn.
std::string repeated(const std::string& piece, int count) {
  std::string text;
  for (int turn = 0; turn < count; ++turn) text += fmt::format(fmt::runtime(piece), turn);
  return text;
}

/// Declares `e0` to `e9`, each ten times the one before.
std::string multiplying_entities(const std::string& seed) {
  std::string declarations = "<!ENTITY e0 '" + seed + "'>";
  for (int level = 1; level < 10; ++level) {
    declarations += fmt::format("<!ENTITY e{} '{}'>", level, repeated(fmt::format("&e{};", level - 1), 10));
  }
  return "<!DOCTYPE a [" + declarations + "]>";
}

TEST(Xml, ResolvesNamespacesReferencesAndDeclaredEntities) {
  const XmlDocument document(
      "\uFEFF\n <?xml version='1.0' encoding='UTF-16'?><!DOCTYPE a [<!ENTITY who 'Ada'><!ENTITY bold "
      "'<n:b>&who;</n:b>'>]>"
      "<a xmlns:n='urn:n'><p n:id='no' id='&who; &amp; &#x4E2D;'> x&lt;<![CDATA[<y>]]>&bold;&bold;é</p><n:p/><q/></a>");
  const XmlElement root = document.root();
  EXPECT_EQ(root.child("p").text(), " x<<y>AdaAdaé");
  EXPECT_EQ(root.child("p").attribute("id"), "Ada & 中");
  EXPECT_EQ(root.child("p").children("b").size(), 2);
  EXPECT_EQ(root.children("p").at(1).namespace_uri(), "urn:n");
  EXPECT_FALSE(root.child("b"));
  EXPECT_EQ(root.child("missing").child("p").attribute("id"), std::nullopt);
}

TEST(Xml, ReadsHtmlReferencesThatAnUnreadDocumentTypeWouldDeclare) {
  const std::string netscape =
      "<!DOCTYPE rss PUBLIC '-//Netscape Communications//DTD RSS 0.91//EN' "
      "'http://my.netscape.com/publish/formats/rss-0.91.dtd'>";
  const XmlDocument document(netscape +
                             "<rss><p title='caf&eacute;&nbsp;&mdash;'>&laquo;&Eacute;t&eacute;&raquo;&nbsp;&amp;"
                             "&hellip;&made-up;&eacute;</p></rss>");
  EXPECT_EQ(document.root().child("p").text(), "«Été»\u00A0&…é");
  EXPECT_EQ(document.root().child("p").attribute("title"), "café\u00A0—");

  const XmlDocument declared(
      "<!DOCTYPE a SYSTEM 'a.dtd' [<!ENTITY nbsp '_'><!ENTITY both '&nbsp;&copy;'>]><a>&both;</a>");
  EXPECT_EQ(declared.root().text(), "_©");

  // Each stands for one character, so a page of them is not taken for entities that multiply.
  std::string many = netscape + "<rss>";
  for (int count = 0; count < 200'000; ++count) many += "&nbsp;";
  EXPECT_EQ(XmlDocument(many + "</rss>").root().text().size(), 400'000);
}

TEST(Xml, NamesThePlaceOfAFault) {
  EXPECT_THAT(fault_of("<a>\n<b></a>"), testing::ContainsRegex("mismatch.* at 2:[0-9]+$"));
  for (const char* text : {"", "<a>", "<a>&nbsp;</a>", "<!DOCTYPE a [<!ENTITY b 'c'>]><a>&nbsp;</a>",
                           "<?xml version='1.0' standalone='yes'?><!DOCTYPE a SYSTEM 'a.dtd'><a>&nbsp;</a>",
                           "<a><n:b/></a>", "<a/><a/>", "<a>\x01</a>"}) {
    EXPECT_THAT(fault_of(text), HasSubstr(" at 1:")) << text;
  }
}

TEST(Xml, LoadsNothingThatADocumentPointsAt) {
  const TempFolder folder;
  const Path secret = folder.path() / "secret";
  const Path declarations = folder.path() / "declarations";
  platform::replace_file(secret, "secret");
  platform::replace_file(declarations, "<!ENTITY inner 'secret'>");
  const XmlDocument document(
      fmt::format("<!DOCTYPE a SYSTEM '{1}' [<!ENTITY file SYSTEM '{0}'><!ENTITY % more SYSTEM "
                  "'{1}'>%more;]><a>[&file;&inner;]</a>",
                  secret.string(), declarations.string()));
  EXPECT_EQ(document.root().text(), "[]");
}

TEST(Xml, RefusesDocumentsMadeToExhaustIt) {
  const std::string large_entity = "<!DOCTYPE a [<!ENTITY e '" + std::string(100'000, 'x') + "'>]>";
  const std::string documents[] = {
      multiplying_entities("lol") + "<a>&e9;</a>",
      multiplying_entities("") + "<a>&e9;</a>",
      multiplying_entities("lol") + "<a b='&e9;'/>",
      large_entity + "<a>" + repeated("&e;", 100'000) + "</a>",
      large_entity + "<a>" + repeated("<b c='&e;'/>", 100'000) + "</a>",
      "<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>",
      "<!DOCTYPE a [<!ATTLIST a " + repeated("b{} CDATA '' ", 300'000) + ">]><a/>",
      "<a " + repeated("b{}='' ", 500'000) + "/>",
      "<a " + repeated("xmlns:n{}='urn:n' ", 500'000) + "/>",
      repeated("<a>", 100'000) + repeated("</a>", 100'000),
      "<a>" + repeated(repeated("<b/>", 1000), 3001) + "</a>",
  };
  for (const std::string& text : documents) EXPECT_THAT(fault_of(text), HasSubstr(" at 1:")) << text.substr(0, 60);
}

TEST(Xml, DoesNotMistakeHeavyEscapingForExpansion) {
  const XmlDocument document("<a>" + repeated("&lt;p&gt;&#160;", 1'000'000) + "</a>");
  EXPECT_EQ(document.root().text().size(), 5'000'000);
}

TEST(Xml, DecodesByTheDeclarationOnlyWhatIsNotUtf8) {
  const auto text_of = [](const std::string& encoding, const std::string& bytes) {
    const std::string document = fmt::format("\n<?xml version='1.0' encoding='{}'?><a>{}</a>", encoding, bytes);
    return std::string(XmlDocument(decode_xml_bytes(document)).root().text());
  };
  EXPECT_EQ(text_of("GB2312", "\xD6\xD0\xCE\xC4\xE9\x46"), "中文镕");
  EXPECT_EQ(text_of("ISO-8859-1", "caf\xE9"), "café");
  EXPECT_EQ(text_of("ISO-8859-1", "café"), "café");
  EXPECT_EQ(text_of("UTF-8", "caf\xE9"), "caf\uFFFD");
  EXPECT_EQ(text_of("no-such-encoding", "caf\xE9"), "caf\uFFFD");
  EXPECT_EQ(XmlDocument(decode_xml_bytes({"\xFF\xFE<\0a\0/\0>\0", 10})).root().name(), "a");
}

}  // namespace
}  // namespace vorlane::test
