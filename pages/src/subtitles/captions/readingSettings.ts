import { shallow } from "zustand/shallow";
import { ignore } from "../../bridge/errors";
import { fontById, loadStylesheet } from "../../poster/fonts";
import { appStore } from "../../state/appStore";
import type { AppSettings } from "../../state/settings";

const subtitleScales = { s: 0.86, m: 1, l: 1.18, xl: 1.38 };
const chatScales = { m: 1, l: 1.12 };

/** The settings that change how texts look, with their defaults. */
export const readingSettings = ({
  subtitleSize = "m",
  subtitleFont = "sans",
  subtitleLook = "outline",
  audioNextLine = false,
  chatSize = "m",
}: AppSettings) => ({ subtitleSize, subtitleFont, subtitleLook, audioNextLine, chatSize });

type Reading = ReturnType<typeof readingSettings>;

/** Keeps the root element's variables and attributes in step with the settings, from when those are loaded. */
export function applyReadingSettings() {
  let applied: Reading | undefined;
  return appStore.subscribe(({ ready, settings }) => {
    const reading = readingSettings(settings);
    if (!ready || shallow(reading, applied)) return;
    applied = reading;
    apply(reading);
  });
}

function apply(reading: Reading) {
  const { style, dataset } = document.documentElement;
  const font = reading.subtitleFont === "system" ? null : fontById(reading.subtitleFont);
  if (font?.stylesheet) loadStylesheet(font.stylesheet).catch(ignore);
  style.setProperty("--sub-font", font ? `${font.family}, var(--font, system-ui)` : "inherit");
  style.setProperty("--sub-scale", `${subtitleScales[reading.subtitleSize]}`);
  style.setProperty("--chat-scale", `${chatScales[reading.chatSize]}`);
  dataset.subLook = reading.subtitleLook;
  dataset.nextLine = reading.audioNextLine ? "on" : "off";
}
