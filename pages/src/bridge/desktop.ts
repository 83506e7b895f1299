import { shell } from "./shell";

/** What the window does for the page, apart from the program's commands. */
export const desktop = {
  openUrl: (url: string) => shell().invoke<null>("plugin:opener|open_url", { url }),
  revealFile: (path: string) => shell().invoke<null>("plugin:opener|reveal_item_in_dir", { paths: [path] }),
  setFullscreen: (value: boolean) =>
    shell().invoke<null>("plugin:window|set_fullscreen", { label: shell().windowLabel, value }),
  restart: () => shell().invoke<null>("plugin:process|restart"),
  version: () => shell().invoke<string>("plugin:app|version"),
  fileAddress: (path: string) => shell().fileAddress(path),
};
