import { Copy, History, Trash2 } from "lucide-react";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { IconButton } from "../../ui/Button";
import { formatRelativeDate, joinFacts } from "../../ui/format";
import { Menu, MenuItem, MenuNote } from "../../ui/Menu";
import { truncate } from "../../ui/text";
import { type ArchivedConversation, deleteArchived, switchConversation, useConversation } from "./conversationStore";
import { conversationAsMarkdown, copyText } from "./copying";

export function HistoryMenu({ episode }: { episode: Episode }) {
  const { messages, archive } = useConversation(episode.id, (conversation) => conversation);
  if (messages.length === 0 && archive.length === 0) return null;
  return (
    <Menu
      side="above"
      className="history-menu"
      trigger={(props) => <IconButton icon={History} label={translate("对话历史")} {...props} />}
    >
      <MenuNote>
        <strong>{translate("这一集的对话")}</strong>
      </MenuNote>
      {archive.length === 0 && <MenuNote>{translate("点「新对话」后，之前的对话会保存在这里")}</MenuNote>}
      {archive.map((entry) => (
        <Entry key={entry.id} episodeId={episode.id} entry={entry} />
      ))}
      {messages.length > 0 && (
        <>
          <hr />
          <MenuItem icon={Copy} onSelect={() => copyText(conversationAsMarkdown(messages, episode))}>
            {translate("复制当前对话为 Markdown")}
          </MenuItem>
        </>
      )}
    </Menu>
  );
}

function Entry({ episodeId, entry }: { episodeId: string; entry: ArchivedConversation }) {
  const questions = entry.messages.filter(({ role }) => role === "user");
  return (
    <div className="history-entry">
      <MenuItem onSelect={() => switchConversation(episodeId, entry)}>
        <span className="ellipsis">{truncate(questions[0]?.content ?? translate("空对话"), 40)}</span>
        <small className="muted">
          {joinFacts(translate("{n} 问", { n: questions.length }), formatRelativeDate(entry.at))}
        </small>
      </MenuItem>
      <IconButton
        small
        icon={Trash2}
        label={translate("删除这段对话")}
        onClick={() => deleteArchived(episodeId, entry)}
      />
    </div>
  );
}
