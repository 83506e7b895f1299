import { detectAgents } from "../assistant/models/agentStore";
import { api } from "../bridge/api";
import { ignore } from "../bridge/errors";
import { listen } from "../bridge/events";
import { loadHomeListsAtStart } from "../home/homeStore";
import { onboard } from "../home/onboarding";
import { listenForTapeMode } from "../home/tapeMode";
import { isMac } from "../i18n/language";
import { translate } from "../i18n/translate";
import { loadOfflineCopies } from "../player/offline";
import { watchPlayback } from "../player/progress";
import { loadFavorites } from "../player/queue";
import { scheduleUpdateChecks } from "../settings/update/updates";
import { dispatchShortcut } from "../shortcuts/dispatch";
import { appStore } from "../state/appStore";
import { init } from "../state/init";
import { openSettings } from "../state/navigation";
import { notify } from "../state/toast";
import { applyReadingSettings } from "../subtitles/captions/readingSettings";
import { followTranscriptions } from "../subtitles/transcription/transcription";
import { scrollDisclosuresIntoView } from "./disclosureScrolling";
import { markScrollingElements } from "./scrollIndicator";

/** Starts what runs for the life of the page. Called before the first render, so that the program answers meanwhile. */
export function startUp() {
  document.documentElement.classList.toggle("is-mac", isMac);
  document.documentElement.classList.toggle("is-linux", navigator.platform.startsWith("Linux"));
  applyReadingSettings();
  scrollDisclosuresIntoView();
  markScrollingElements();
  listenForTapeMode();

  followTranscriptions();
  loadOfflineCopies();
  loadFavorites();
  watchPlayback();
  loadHomeListsAtStart();
  scheduleUpdateChecks();

  // Not caught: without settings and shows there is no page, and the error overlay says why.
  init().then(() => {
    onboard();
    detectAgents();
    window.addEventListener("keydown", dispatchShortcut);
  });

  listen("open-settings", () => openSettings());
  listen("shared-upload", announceSharingOnce);
}

/** Having drawn proves that this page bundle works; without this call the program falls back to the former one. */
export function confirmDrawn() {
  api.uiReady().then(({ build, makerServices }) => appStore.setState({ uiBuild: build, makerServices }), ignore);
}

function announceSharingOnce() {
  if (localStorage.getItem("sharedNoticeShown")) return;
  localStorage.setItem("sharedNoticeShown", "1");
  notify(translate("你的字幕已匿名分享给其他听友（设置 › 通用 可关闭）"));
}
