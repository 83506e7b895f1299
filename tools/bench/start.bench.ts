import { Home } from "../../tests/e2e/support/home";
import { type Launch, launchEmptyWindow, launchProduct } from "./launch";
import { type Figure, median } from "./measure";

export default async function (): Promise<Figure[]> {
  const home = new Home();
  // The page must not reach out to other machines while it is measured.
  home.environment.all_proxy = "http://127.0.0.1:1";
  home.environment.no_proxy = "localhost";
  const ours: Launch[] = [];
  const empty: Launch[] = [];
  for (let round = 0; round < 7; round++) {
    ours.push(await launchProduct(home));
    empty.push(await launchEmptyWindow(home));
  }
  home.remove();

  const compare = (what: keyof Launch) => ({
    measured: median(ours.map((launch) => launch[what])),
    yardstick: median(empty.map((launch) => launch[what])),
  });
  return [
    { name: "launch to ui_ready / empty window", unit: "ms", ...compare("time"), limit: 1.3 },
    { name: "memory of all processes / empty window", unit: "MB", ...compare("memory"), limit: 1.3 },
  ];
}
