import { Harness } from "./harness";
import type { Home } from "./home";
import type { StandIn } from "./standIn";

/** Leaves the home as a user would who is past the first start, reads Chinese and follows these feeds. */
export async function prepareLibrary(
  home: Home,
  outside: StandIn,
  feeds: string[],
  settings: object = {},
): Promise<void> {
  const harness = await Harness.start(home, ["--outside", outside.address()]);
  await harness.call("set_settings", { settings: { onboarded: true, uiLang: "zh-CN", ...settings } });
  for (const input of feeds) await harness.call("add_subscription", { input });
  await harness.stop();
}
