import { RefreshCw, Sparkles } from "lucide-react";
import { useEffect } from "react";
import type { Episode } from "../../bridge/records";
import { deferText, translate } from "../../i18n/translate";
import { seekInEpisode } from "../../player/playback";
import { useSettings } from "../../state/appStore";
import { useCanUseModel } from "../../state/canUseModel";
import { providerFor } from "../../state/settings";
import { useEntry } from "../../subtitles/transcriptStore";
import { Button } from "../../ui/Button";
import { EmptyState } from "../../ui/EmptyState";
import { joinFacts } from "../../ui/format";
import { Illustration } from "../../ui/Illustration";
import { Spinner } from "../../ui/Loading";
import { ConnectCard, ModelSettingsButton } from "../ConnectCard";
import { spokenForm } from "../markdown/forms";
import { Markdown } from "../markdown/Markdown";
import { ReadAloud } from "../readAloud/ReadAloud";
import { type Guide, generateGuide, loadGuide, useGuide } from "./guideStore";
import "./GuidePanel.css";

const steps = [deferText("先划出重点"), deferText("再理一条时间线"), deferText("挑几句值得记住的原话")];

export default function GuidePanel({ episode }: { episode: Episode }) {
  const guide = useGuide(episode.id);
  const transcript = useEntry("transcripts", episode.id);
  const hasModel = useCanUseModel("chat") ?? true;
  // biome-ignore lint/correctness/useExhaustiveDependencies: saving a new transcript deletes the stored guide
  useEffect(() => void loadGuide(episode.id), [episode.id, transcript]);

  if (!guide) return null;
  if (guide.streaming === "") return <Waiting />;
  const text = guide.streaming ?? guide.summary;
  if (text) {
    return (
      <>
        <div className="guide" data-quotable>
          <Markdown text={text} onSeek={(seconds) => seekInEpisode(episode, seconds)} />
        </div>
        {guide.streaming === null && <Foot episode={episode} text={text} shared={guide.shared} />}
        <Failure guide={guide} />
      </>
    );
  }

  const offer = guide.checking ? (
    <p className="row muted guide-checking" role="status">
      <Spinner /> {translate("正在查找别人分享的导读…")}
    </p>
  ) : (
    <EmptyState
      drawing="page"
      title={translate("一键中文导读")}
      note={translate("一句话总结、时间线、核心观点、原话和推荐片段，都带时间戳。")}
    >
      <Failure guide={guide} />
      <Button variant="primary" icon={Sparkles} disabled={!transcript} onClick={() => generateGuide(episode)}>
        {translate("生成导读")}
      </Button>
      {!transcript && <p className="hint">{translate("字幕准备好后可以生成。")}</p>}
    </EmptyState>
  );
  return hasModel ? offer : <ConnectCard what={translate("导读")}>{offer}</ConnectCard>;
}

const Waiting = () => (
  <div className="empty-state" role="status" aria-label={translate("正在生成…")}>
    <Illustration drawing="page" busy />
    <h3>{translate("正在通读整期文字稿")}</h3>
    <ol className="guide-steps">
      {steps.map((step, index) => (
        <li key={step} style={{ "--step": index }}>
          {translate(step)}
        </li>
      ))}
    </ol>
  </div>
);

function Foot({ episode, text, shared }: { episode: Episode; text: string; shared: boolean }) {
  const provider = providerFor(useSettings(), "chat");
  return (
    <footer className="guide-foot">
      <span className="hint">
        {shared
          ? translate("来自共享导读，没有花你的额度")
          : provider && joinFacts(translate(provider.name), provider.model)}
      </span>
      <ReadAloud side="above" text={() => spokenForm(text)} />
      <Button small variant="ghost" icon={RefreshCw} onClick={() => generateGuide(episode)}>
        {translate("重新生成")}
      </Button>
    </footer>
  );
}

const Failure = ({ guide: { error, needsSetup } }: { guide: Guide }) =>
  error && (
    <div className="row guide-failure" role="alert">
      <p className="error-text">{error}</p>
      {needsSetup && <ModelSettingsButton />}
    </div>
  );
