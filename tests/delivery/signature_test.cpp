#include "delivery/signature.h"

#include "base/text.h"
#include "delivery/maker.h"
#include "support/checks.h"

namespace vorlane::test {
namespace {

TEST(Signatures, OnlyThePrehashedSignatureOfTheExactBytesByTheKeyVerifies) {
  const Maker maker;
  const std::string key = maker.public_key();
  const std::string signature = maker.sign("text\n", "-t original");
  const std::string file = decode_base64(signature);
  const std::string wrong = "界面更新的签名不对";
  const struct {
    const char* what;
    std::string key, document, signature, outcome;
  } cases[] = {
      {"white space around", " " + key + " ", "text\n", signature + "\n", "(no error)"},
      {"Windows line ends", key, "text\n", encode_base64(replace_all(file, "\n", "\r\n")), "(no error)"},
      {"an altered document", key, "text\r\n", signature, wrong},
      {"a foreign key", key, "text\n", Maker().sign("text\n"), wrong},
      {"the legacy algorithm", key, "text\n", maker.sign("text\n", "-l"), wrong},
      {"an altered trusted comment", key, "text\n", encode_base64(replace_all(file, "original", "forged")), wrong},
      {"a signature not in Base64", key, "text\n", file, "invalid Base64"},
      {"a signature not in UTF-8", key, "text\n", encode_base64("\xFF"), "invalid UTF-8"},
      {"a cut signature", key, "text\n", encode_base64(file.substr(0, file.size() - 9)), "签名格式无效："},
      {"a key for a signature", key, "text\n", key, "签名格式无效："},
      {"a signature for a key", signature, "text\n", signature, "公钥无效："},
  };
  for (const auto& each : cases) {
    EXPECT_THAT(error_of([&] { delivery::verify_signed_payload(each.key, each.document, each.signature); }),
                StartsWith(each.outcome))
        << each.what;
  }
}

}  // namespace
}  // namespace vorlane::test
