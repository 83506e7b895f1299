import { Ellipsis, Play, RefreshCw, Trash2 } from "lucide-react";
import { useState } from "react";
import { api } from "../bridge/api";
import type { Episode, Show } from "../bridge/records";
import { translate } from "../i18n/translate";
import { playAll } from "../player/queue";
import { confirmDialog } from "../state/confirmDialog";
import { isFinished, isPlayable } from "../state/episodes";
import { go } from "../state/navigation";
import { reloadShows } from "../state/shows";
import { notifyError } from "../state/toast";
import { Button, IconButton } from "../ui/Button";
import { Menu, MenuItem } from "../ui/Menu";

/** `listed` is what the filters leave. */
export function ShowActions({ show, listed }: { show: Show; listed: Episode[] }) {
  const [refreshing, setRefreshing] = useState(false);
  const toPlay = listed.filter((episode) => isPlayable(episode) && !isFinished(episode));

  async function refresh() {
    setRefreshing(true);
    await api.refreshShow(show.id).then(reloadShows).catch(notifyError);
    setRefreshing(false);
  }

  return (
    <>
      {toPlay.length > 1 && (
        <Button
          variant="primary"
          icon={Play}
          title={translate("按列表顺序连着播放没听完的 {n} 集", { n: toPlay.length })}
          onClick={() => playAll(toPlay)}
        >
          {translate("播放全部")}
        </Button>
      )}
      <Button icon={RefreshCw} busy={refreshing} onClick={refresh}>
        {translate("检查更新")}
      </Button>
      <Menu
        closeOnLeave
        align="start"
        trigger={(props) => <IconButton icon={Ellipsis} label={translate("更多")} {...props} />}
      >
        <MenuItem danger icon={Trash2} onSelect={() => unsubscribe(show).catch(notifyError)}>
          {translate("取消订阅")}
        </MenuItem>
      </Menu>
    </>
  );
}

async function unsubscribe({ id, title }: Show) {
  const confirmed = await confirmDialog({
    title: translate("取消订阅「{name}」？", { name: title }),
    message: translate("已生成的字幕、精读和收听进度会保留。"),
    ok: translate("取消订阅"),
    danger: true,
  });
  if (!confirmed) return;
  await api.removeShow(id);
  await reloadShows();
  go({ kind: "latest" });
}
