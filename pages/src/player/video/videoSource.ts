import { createStore } from "zustand";
import { api } from "../../bridge/api";
import { errorMessage, errorText, isBotCheck, needsBrowserAccess } from "../../bridge/errors";
import { type Events, listenDuring } from "../../bridge/events";
import type { StreamInfo, StreamMode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { asList, readLocal, writeLocal } from "../../state/storage";
import { keepPlayingOnNextEngine, reportFailure } from "../playback";
import type { VideoEpisode } from "./embeddedEngine";

/** A video starts in the embedded player and falls back to a stream that the program resolves. */
export type VideoPhase =
  | { kind: "embedded" }
  | { kind: "resolving"; note: string }
  | { kind: "direct"; stream: StreamInfo }
  | { kind: "bot-check" }
  | { kind: "browser-access" }
  | { kind: "failed"; message: string };

const blockedListKey = "vorlane-yt-blocked";
const blockedListLength = 500;

const blockedVideos = () => asList(readLocal(blockedListKey));

function rememberBlocked(videoId: string) {
  const others = blockedVideos().filter((id) => id !== videoId);
  writeLocal(blockedListKey, [...others, videoId].slice(-blockedListLength));
}

export const playsHlsNatively = () =>
  document.createElement("video").canPlayType("application/vnd.apple.mpegurl") !== "";

const hlsMode = (): StreamMode => (playsHlsNatively() ? "native-hls" : "proxy-hls");

/** Decides where one opened video comes from, and what to try when that fails. */
export class VideoSource {
  readonly phase = createStore<VideoPhase>(() => ({ kind: "embedded" }));
  /** When set, takes over from the error line once no stream can be had. */
  onUnplayable?: () => void;

  private readonly episode: VideoEpisode;
  /** Why the embedded player was given up. */
  private reason = "";
  private streamFailures = 0;
  private closed = false;

  constructor(episode: VideoEpisode) {
    this.episode = episode;
  }

  open() {
    this.closed = false;
    if (blockedVideos().includes(this.episode.videoId)) this.switchToDirect(translate("作者限制了嵌入播放"));
  }

  close() {
    this.closed = true;
  }

  embeddedPlayerFailed(code: number) {
    if (code === 101 || code === 150) {
      rememberBlocked(this.episode.videoId);
      this.switchToDirect(translate("作者限制了嵌入播放"));
    } else if (code === 100) {
      this.switchToDirect(translate("视频不存在或已设为私享"));
    } else if (code === 152 || code === 153) {
      this.switchToDirect(translate("YouTube 播放器加载失败（错误 {code}）", { code }));
    } else {
      this.reason = translate("视频无法播放（错误 {code}）", { code });
      this.giveUp({ kind: "failed", message: this.reason });
    }
  }

  async switchToDirect(reason = this.reason) {
    // A press on play meanwhile must not give a failing stream its chances back.
    if (this.phase.getState().kind === "resolving") return;
    this.reason = reason;
    this.streamFailures = 0;
    await this.resolve(hlsMode(), "cached");
  }

  /** Stream addresses expire, so the same kind gets a second chance before MP4 gets the last. */
  async streamFailed() {
    const phase = this.phase.getState();
    if (phase.kind !== "direct") return;
    const isFirstFailure = this.streamFailures++ === 0;
    if (phase.stream.kind === "hls") await this.resolve(isFirstFailure ? hlsMode() : "mp4", "fresh");
    else if (isFirstFailure) await this.resolve("mp4", "fresh");
    else this.giveUp({ kind: "failed", message: translate("视频地址失效，请稍后再试") });
  }

  private async resolve(mode: StreamMode, freshness: "cached" | "fresh") {
    const { id, videoId } = this.episode;
    keepPlayingOnNextEngine(id);
    this.enter({ kind: "resolving", note: translate("{reason}，正在改用直连播放…", { reason: this.reason }) });
    try {
      const stream = await listenDuring(
        "yt-stream",
        (progress) => this.showProgress(progress),
        () => api.youtubeStream(videoId, mode, freshness === "fresh"),
      );
      this.enter({ kind: "direct", stream });
    } catch (error) {
      if (!this.closed) this.resolutionFailed(error);
    }
  }

  private showProgress({ videoId, stage, progress }: Events["yt-stream"]) {
    if (videoId !== this.episode.videoId) return;
    const note =
      stage === "tool"
        ? translate("首次使用，正在下载 YouTube 播放组件 {pct}%", { pct: Math.round((progress ?? 0) * 100) })
        : translate("{reason}，正在获取视频地址…", { reason: this.reason });
    this.enter({ kind: "resolving", note });
  }

  private resolutionFailed(error: unknown) {
    if (isBotCheck(errorText(error))) this.giveUp({ kind: "bot-check" });
    else if (needsBrowserAccess(errorText(error))) this.giveUp({ kind: "browser-access" });
    // The wish to play is left standing, for the audio to take up.
    else if (this.onUnplayable) this.onUnplayable();
    else this.giveUp({ kind: "failed", message: `${this.reason}。${errorMessage(error)}` });
  }

  private giveUp(phase: VideoPhase) {
    reportFailure(this.episode.id);
    this.enter(phase);
  }

  private enter(phase: VideoPhase) {
    this.phase.setState(phase, true);
  }
}
