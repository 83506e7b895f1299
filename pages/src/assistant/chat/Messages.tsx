import { Check, ChevronDown, Copy, Pencil, RefreshCw, Trash2 } from "lucide-react";
import { memo } from "react";
import type { Episode } from "../../bridge/records";
import { useLanguage } from "../../i18n/language";
import { translate } from "../../i18n/translate";
import { seekInEpisode } from "../../player/playback";
import { IconButton } from "../../ui/Button";
import { Spinner } from "../../ui/Loading";
import { Menu, MenuItem } from "../../ui/Menu";
import { useBriefFlag } from "../../ui/useBriefFlag";
import { plainForm, stampedForm } from "../markdown/forms";
import { Markdown } from "../markdown/Markdown";
import { type ChatMessage, deleteExchange, useConversation } from "./conversationStore";
import { copyText, markdownForm } from "./copying";

// The finished messages are memoised and only `StreamingAnswer` selects the running text, so a stream draws nothing else.

interface QuestionProps {
  episodeId: string;
  index: number;
  text: string;
  onEdit(index: number): void;
}

export const Question = memo(({ episodeId, index, text, onEdit }: QuestionProps) => {
  const { icon, copy } = useCopying();
  useLanguage();
  return (
    <div className="chat-question">
      <p>{text}</p>
      <div className="message-actions">
        <IconButton small icon={icon} label={translate("复制")} onClick={() => copy(text)} />
        <IconButton small icon={Pencil} label={translate("编辑后重新提问")} onClick={() => onEdit(index)} />
        <DeleteButton episodeId={episodeId} index={index} />
      </div>
    </div>
  );
});

interface AnswerProps {
  /** As it is, for the links of the copy forms. */
  episode: Episode;
  /** As the player gets it, for the time stamps. */
  served: Episode;
  index: number;
  message: ChatMessage;
  onRetry?(): void;
}

export const Answer = memo(({ episode, served, index, message: { content, model }, onRetry }: AnswerProps) => {
  const { icon, copy } = useCopying();
  useLanguage();
  return (
    <div className="chat-answer">
      <Markdown text={content} onSeek={(seconds) => seekInEpisode(served, seconds)} />
      <div className="message-actions">
        <IconButton
          small
          icon={icon}
          label={translate("复制（带时间戳）")}
          onClick={() => copy(stampedForm(content))}
        />
        <Menu
          align="start"
          side="above"
          trigger={(props) => <IconButton small icon={ChevronDown} label={translate("更多复制方式")} {...props} />}
        >
          <MenuItem onSelect={() => copy(stampedForm(content))}>{translate("复制，保留时间戳")}</MenuItem>
          <MenuItem onSelect={() => copy(plainForm(content))}>{translate("复制，去掉时间戳")}</MenuItem>
          <MenuItem onSelect={() => copy(markdownForm(content, episode))}>
            {translate(episode.videoId ? "复制为 Markdown，时间戳链到 YouTube" : "复制为 Markdown，附出处")}
          </MenuItem>
        </Menu>
        {onRetry && <IconButton small icon={RefreshCw} label={translate("重新回答")} onClick={onRetry} />}
        <DeleteButton episodeId={episode.id} index={index} />
        <small className="ellipsis">{model}</small>
      </div>
    </div>
  );
});

export function StreamingAnswer({ served }: { served: Episode }) {
  const text = useConversation(served.id, ({ streaming }) => streaming);
  if (text === null) return null;
  return (
    <div className="chat-answer streaming" aria-busy>
      {text ? (
        <Markdown text={text} onSeek={(seconds) => seekInEpisode(served, seconds)} />
      ) : (
        <p className="row muted">
          <Spinner /> {translate("正在阅读文字稿…")}
        </p>
      )}
    </div>
  );
}

const DeleteButton = ({ episodeId, index }: { episodeId: string; index: number }) => (
  <IconButton
    small
    icon={Trash2}
    label={translate("删除这一问一答")}
    onClick={() => deleteExchange(episodeId, index)}
  />
);

function useCopying() {
  const [copied, markCopied] = useBriefFlag(1400);
  return { icon: copied ? Check : Copy, copy: (text: string) => copyText(text).then((done) => done && markCopied()) };
}
