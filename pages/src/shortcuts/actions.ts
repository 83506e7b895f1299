import { createStore } from "zustand";
import { deferText, translate } from "../i18n/translate";
import { seekBy, seekTo, skipBackSeconds, skipForwardSeconds, togglePlayback } from "../player/playback";
import { cycleSubtitleMode, stepRate } from "../player/preferences";
import { toggleTheater } from "../player/video/dockStore";
import { audibleLevel, stepVolume, toggleMute } from "../player/volume";
import { appStore } from "../state/appStore";
import { clamp } from "../state/clamp";
import { togglePanel, toggleSidebar } from "../state/layoutStore";
import { openSettings } from "../state/navigation";
import { notify } from "../state/toast";
import { activeLine } from "../subtitles/activeLine";
import { entryOf } from "../subtitles/transcriptStore";
import type { ActionId } from "./bindings";

export const helpStore = createStore(() => ({ open: false }));

interface Action {
  group: string;
  label: string;
  /** Fills the label of an action that skips. */
  seconds?(): number;
  /** Answers false when there was nothing to act on, which leaves the key to the web view. */
  run(): unknown;
}

const playback = deferText("播放");
const picture = deferText("视频与字幕");
const frame = deferText("窗口");

export const actionGroups = [playback, picture, frame];

const skip = (direction: 1 | -1, seconds: () => number): Action => ({
  group: playback,
  label: deferText(direction > 0 ? "前进 {n} 秒" : "后退 {n} 秒"),
  seconds,
  run: () => seekBy(direction * seconds()),
});

export const actions: Record<ActionId, Action> = {
  playPause: { group: playback, label: deferText("播放 / 暂停"), run: togglePlayback },
  back: skip(-1, skipBackSeconds),
  forward: skip(1, skipForwardSeconds),
  backShort: skip(-1, () => 5),
  forwardShort: skip(1, () => 5),
  prevLine: { group: playback, label: deferText("上一句"), run: () => stepLine(-1) },
  nextLine: { group: playback, label: deferText("下一句"), run: () => stepLine(1) },
  speedUp: { group: playback, label: deferText("加快播放"), run: () => stepRate(1) },
  speedDown: { group: playback, label: deferText("减慢播放"), run: () => stepRate(-1) },
  mute: {
    group: playback,
    label: deferText("静音"),
    run: () => notify(translate(toggleMute() ? "已静音" : "已取消静音")),
  },
  volumeUp: { group: playback, label: deferText("调高音量"), run: () => changeVolume(1) },
  volumeDown: { group: playback, label: deferText("调低音量"), run: () => changeVolume(-1) },
  fullscreen: { group: picture, label: deferText("全屏看视频"), run: switchTheater },
  subtitleMode: { group: picture, label: deferText("切换字幕：双语 / 中文 / 原文"), run: cycleSubtitleMode },
  toggleSidebar: { group: frame, label: deferText("显示 / 收起侧栏"), run: toggleSidebar },
  togglePanel: { group: frame, label: deferText("显示 / 收起字幕栏"), run: togglePanel },
  search: { group: frame, label: deferText("搜索节目"), run: focusSearch },
  settings: { group: frame, label: deferText("打开设置"), run: () => openSettings() },
  keysHelp: {
    group: frame,
    label: deferText("查看快捷键"),
    run: () => helpStore.setState(({ open }) => ({ open: !open })),
  },
};

export function labelOf(action: ActionId) {
  const { label, seconds } = actions[action];
  return translate(label, seconds && { n: seconds() });
}

/** Further into a line than this, going back means hearing the same line again. */
const replayAfterSeconds = 2;

function stepLine(direction: 1 | -1) {
  const { current, time } = appStore.getState();
  const lines = (current && entryOf("transcripts", current.id)?.segments) ?? [];
  const active = activeLine(lines, time);
  const replays = direction < 0 && time - (lines[active]?.start ?? time) > replayAfterSeconds;
  const target = lines[clamp(replays ? active : active + direction, 0, lines.length - 1)];
  if (target) seekTo(target.start);
  return target !== undefined;
}

function changeVolume(direction: 1 | -1) {
  stepVolume(direction);
  notify(translate("音量 {n}%", { n: Math.round(audibleLevel() * 100) }));
}

function switchTheater() {
  const before = appStore.getState().theater;
  toggleTheater();
  return appStore.getState().theater !== before;
}

function focusSearch() {
  const field = document.querySelector<HTMLInputElement>(".top-bar input");
  field?.focus();
  field?.select();
  return field !== null;
}
