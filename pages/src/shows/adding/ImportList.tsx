import { useState } from "react";
import { translate } from "../../i18n/translate";
import { appStore } from "../../state/appStore";
import { reloadShows } from "../../state/shows";
import { notify, notifyError } from "../../state/toast";
import { Button } from "../../ui/Button";
import { Cover } from "../../ui/Cover";
import { ModalActions } from "../../ui/Modal";
import { subscribeAll } from "../subscribe";
import { type ImportEntry, isImported } from "./importEntries";

interface Props {
  entries: ImportEntry[];
  onBack(): void;
  onDone(): void;
}

/** Lets the user choose among the entries, and subscribes the chosen ones. */
export function ImportList({ entries, onBack, onDone }: Props) {
  const [fresh] = useState(() => {
    const { shows } = appStore.getState();
    return new Set(entries.filter((entry) => !isImported(entry, shows)));
  });
  const [selected, setSelected] = useState(fresh);
  /** How many have been tried, once subscribing has begun. */
  const [done, setDone] = useState<number>();
  const busy = done !== undefined;
  const allSelected = selected.size === fresh.size;

  function toggle(entry: ImportEntry) {
    const next = new Set(selected);
    if (!next.delete(entry)) next.add(entry);
    setSelected(next);
  }

  async function subscribeSelected() {
    setDone(0);
    const failures = await subscribeAll(
      entries.filter((entry) => selected.has(entry)).map(({ input }) => input),
      () => setDone((count = 0) => count + 1),
    );
    notify(
      translate(failures > 0 ? "已导入 {n} 个，{f} 个没有成功" : "已导入 {n} 个订阅", {
        n: selected.size - failures,
        f: failures,
      }),
    );
    await reloadShows().catch(notifyError);
    onDone();
  }

  return (
    <div className="add-tab">
      <header className="import-summary">
        {translate("找到 {n} 个，其中 {m} 个还没订阅", { n: entries.length, m: fresh.size })}
        {fresh.size > 0 && (
          <Button small variant="link" disabled={busy} onClick={() => setSelected(allSelected ? new Set() : fresh)}>
            {translate(allSelected ? "全不选" : "全选")}
          </Button>
        )}
      </header>
      <div className="import-entries">
        {entries.map((entry) => (
          <label key={entry.input} className="import-entry">
            <input
              type="checkbox"
              checked={selected.has(entry) || !fresh.has(entry)}
              disabled={busy || !fresh.has(entry)}
              onChange={() => toggle(entry)}
            />
            <Cover src={entry.thumb} title={entry.title} size={28} />
            <span className="ellipsis">{entry.title}</span>
            {!fresh.has(entry) && <small className="muted">{translate("已订阅")}</small>}
          </label>
        ))}
      </div>
      <ModalActions>
        <Button disabled={busy} onClick={onBack}>
          {translate("返回")}
        </Button>
        <Button variant="primary" busy={busy} disabled={selected.size === 0} onClick={subscribeSelected}>
          {busy
            ? translate("正在订阅 {done} / {total}", { done, total: selected.size })
            : translate("订阅 {n} 个", { n: selected.size })}
        </Button>
      </ModalActions>
    </div>
  );
}
