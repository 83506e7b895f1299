import { SlidersHorizontal } from "lucide-react";
import { useState } from "react";
import { translate } from "../../i18n/translate";
import type { QuickPrompt } from "../../state/settings";
import { Button } from "../../ui/Button";
import { Illustration } from "../../ui/Illustration";
import { NightNote } from "../../ui/NightNote";
import { countUse, iconOf, mostUsedFirst, useEnabledPrompts } from "./quickPrompts";

const promptsShown = 4;

interface Props {
  hasTranscript: boolean;
  canAsk: boolean;
  onAsk(question: string): void;
  onCustomise(): void;
}

/** What an empty conversation shows. */
export function StartBlock({ hasTranscript, canAsk, onAsk, onCustomise }: Props) {
  const prompts = mostUsedFirst(useEnabledPrompts());
  const [expanded, setExpanded] = useState(false);

  function choose(prompt: QuickPrompt) {
    countUse(prompt);
    onAsk(prompt.body);
  }

  return (
    <div className="chat-start">
      <Illustration drawing="bubble" />
      <h3>{translate("问问这期节目")}</h3>
      <p className="hint">{translate("回答依据整期文字稿，引用处带时间戳，点一下就跳过去听。")}</p>
      {!hasTranscript && <p className="hint">{translate("字幕准备好后就可以提问。")}</p>}
      <div className="start-prompts">
        {prompts.slice(0, expanded ? undefined : promptsShown).map((prompt) => (
          <Button
            key={prompt.id}
            icon={iconOf(prompt)}
            title={prompt.body}
            disabled={!canAsk}
            onClick={() => choose(prompt)}
          >
            <span className="ellipsis">{prompt.title}</span>
          </Button>
        ))}
      </div>
      <div className="start-links">
        {prompts.length > promptsShown && (
          <Button small variant="ghost" aria-expanded={expanded} onClick={() => setExpanded(!expanded)}>
            {expanded ? translate("收起") : translate("更多 {n} 个", { n: prompts.length - promptsShown })}
          </Button>
        )}
        <Button small variant="ghost" icon={SlidersHorizontal} onClick={onCustomise}>
          {translate("自定义提示词和回答偏好")}
        </Button>
      </div>
      <NightNote />
    </div>
  );
}
