import { type ReactNode, useEffect, useState } from "react";
import { translate } from "../../i18n/translate";
import { currentSettings, useApp } from "../../state/appStore";
import { saveSettings } from "../../state/saveSettings";
import { notifyError } from "../../state/toast";
import { BrowserAccessHelp, BrowserSelect } from "../../ui/Browsers";
import { Button } from "../../ui/Button";
import { Spinner } from "../../ui/Loading";
import type { VideoEpisode } from "./embeddedEngine";
import type { VideoPhase, VideoSource } from "./videoSource";
import { openOnYoutube } from "./watchPage";

interface Props {
  episode: VideoEpisode;
  phase: VideoPhase;
  source: VideoSource;
}

/** What stands in the picture's place while there is no player. */
export function VideoTrouble({ episode, phase, source }: Props) {
  const retry = () => source.switchToDirect();

  // With no engine to take it, a press on play asks for another attempt.
  const playRequested = useApp((state) => state.playWhenReady === episode.id);
  useEffect(() => {
    if (playRequested) source.switchToDirect();
  }, [playRequested, source]);

  return (
    <div className="video-trouble" role="status">
      {phase.kind === "resolving" && (
        <Note episode={episode}>
          <Spinner /> {phase.note}
        </Note>
      )}
      {phase.kind === "failed" && <Note episode={episode}>{phase.message}</Note>}
      {phase.kind === "bot-check" && <BotCheck onRetry={retry} />}
      {phase.kind === "browser-access" && <BrowserAccessHelp browser={borrowedBrowser()} onRetry={retry} />}
    </div>
  );
}

const borrowedBrowser = () => currentSettings().ytCookiesBrowser || "chrome";

function Note({ episode, children }: { episode: VideoEpisode; children: ReactNode }) {
  return (
    <>
      <p>{children}</p>
      <Button variant="link" onClick={() => openOnYoutube(episode)}>
        {translate("在 YouTube 打开")}
      </Button>
    </>
  );
}

function BotCheck({ onRetry }: { onRetry(): void }) {
  const [browser, setBrowser] = useState(borrowedBrowser);
  // The program reads the browser from the settings, so they must have arrived before the next attempt.
  const borrowLogin = () => saveSettings({ ytCookiesBrowser: browser }).then(onRetry, notifyError);
  return (
    <div className="notice">
      <strong>{translate("YouTube 要求验证「不是机器人」才能播放这个视频。")}</strong>
      <p className="muted">
        {translate("选一个已经登录 YouTube 的浏览器，Vorlane 借用它的登录再试一次（只在本机读取，不保存）。")}
      </p>
      <div className="row">
        <BrowserSelect value={browser} onChange={setBrowser} />
        <Button variant="primary" onClick={borrowLogin}>
          {translate("借用登录再试")}
        </Button>
      </div>
    </div>
  );
}
