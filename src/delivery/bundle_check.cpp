#include "delivery/bundle_check.h"

#include "base/digest.h"
#include "delivery/bundle_manifest.h"
#include "manifest/addresses.h"
#include "manifest/configuration.h"

namespace vorlane::delivery {
namespace {

constexpr uint64_t largest_archive = 40 << 20;

/// From 0 to 99, spread evenly over installations.
int rollout_bucket(std::string_view identity) {
  const auto first_byte = static_cast<unsigned char>(Digest(EVP_sha256()).add(identity).finish().front());
  return first_byte * 100 >> 8;
}

std::string download_archive(const Publisher& publisher, const BundleManifest& offer) {
  if (offer.size == 0 || offer.size > largest_archive) throw Error("界面更新包大小不对");
  net::Response response = publisher.get(offer.url);
  std::string archive;
  while (const auto chunk = response.next_chunk()) {
    archive += *chunk;
    if (archive.size() > offer.size) break;
  }
  if (archive.size() != offer.size || sha256_hex(archive) != to_ascii_lower(offer.sha256)) {
    throw Error("界面更新包校验失败");
  }
  return archive;
}

}  // namespace

std::string ui_check(AppState& app, const Publisher& publisher, PageBundles& bundles) {
  const std::string address =
      app.environment.get("VORLANE_UI_MANIFEST").value_or(std::string(manifest::bundle_manifest_address));
  const BundleManifest offer = read_bundle_manifest(publisher.fetch_signed(address));
  const int bucket = rollout_bucket(bundles.rollout_identity());

  if (offer.shell != manifest::version) return "none";
  if (offer.rollback) return bundles.roll_back(offer.build) ? "rollback" : "none";
  if (!read_ui_state(app.data_dir).can_stage(offer.build) || bucket >= offer.rollout) return "none";
  const bool staged = bundles.stage(offer.build, download_archive(publisher, offer));
  return staged ? fmt::format("staged:{}", offer.build) : "none";
}

}  // namespace vorlane::delivery
