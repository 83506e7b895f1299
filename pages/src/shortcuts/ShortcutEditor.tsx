import { Plus, RotateCcw, X } from "lucide-react";
import { useState } from "react";
import { deferText, translate } from "../i18n/translate";
import { useSettings } from "../state/appStore";
import { changeSettings } from "../state/saveSettings";
import { Button, IconButton } from "../ui/Button";
import { Select } from "../ui/Field";
import { actions, labelOf } from "./actions";
import {
  type ActionId,
  actionIds,
  type Bindings,
  bind,
  conflictOf,
  isCustomised,
  keysOf,
  mostKeys,
  restoreDefaults,
  takeOver,
  unbind,
} from "./bindings";
import { displayCombination } from "./combinations";
import { Recorder } from "./Recorder";
import { ShortcutGroups } from "./ShortcutGroups";

/** The key of an action that is being recorded anew; without `key`, an additional one. */
interface Recording {
  action: ActionId;
  key?: string;
}

/** Taking the combination over may replace the key being recorded, so that the action gets no fourth. */
interface Conflict extends Recording {
  combination: string;
  holder: ActionId | "reserved";
}

export function ShortcutEditor() {
  const { shortcuts: bindings = {} } = useSettings();
  const [recording, setRecording] = useState<Recording>();
  const [conflict, setConflict] = useState<Conflict>();

  function save(shortcuts: Bindings) {
    setConflict(undefined);
    changeSettings({ shortcuts });
  }

  function finish({ action, key }: Recording, combination: string) {
    setRecording(undefined);
    if (combination === "Escape") return;
    if (combination === "Backspace" || combination === "Delete") {
      if (key) save(unbind(bindings, action, key));
      return;
    }
    const holder = conflictOf(combination, action, bindings);
    if (holder) setConflict({ action, key, combination, holder });
    else save(bind(bindings, action, combination, key));
  }

  function row(action: ActionId) {
    const keys = keysOf(action, bindings);
    const own = recording?.action === action ? recording : undefined;
    const recorder = own && <Recorder key="recorder" onPress={(combination) => finish(own, combination)} />;
    return (
      <>
        <Label action={action} />
        {isCustomised(action, bindings) && (
          <IconButton
            small
            icon={RotateCcw}
            label={translate("恢复默认")}
            onClick={() => save(restoreDefaults(bindings, action))}
          />
        )}
        {keys.map((key) =>
          own?.key === key ? (
            recorder
          ) : (
            <button
              key={key}
              type="button"
              className="shortcut-key"
              title={translate("点击后按下新的组合")}
              onClick={() => setRecording({ action, key })}
            >
              {displayCombination(key)}
            </button>
          ),
        )}
        {own && !own.key && recorder}
        {keys.length < mostKeys && (
          <IconButton small icon={Plus} label={translate("再加一个")} onClick={() => setRecording({ action })} />
        )}
        {conflict?.action === action && (
          <ConflictNote
            conflict={conflict}
            onTake={(holder) => save(takeOver(bindings, holder, action, conflict.combination, conflict.key))}
            onClose={() => setConflict(undefined)}
          />
        )}
      </>
    );
  }

  return (
    <>
      <div className="row shortcut-intro">
        <p className="hint">
          {translate("点按键可以改成你习惯的组合，按 Esc 取消，按 ⌫ 删除。单个字母只在没有输入文字时生效。")}
        </p>
        {Object.keys(bindings).length > 0 && (
          <Button small variant="link" onClick={() => save({})}>
            {translate("全部恢复默认")}
          </Button>
        )}
      </div>
      <ShortcutGroups shown={actionIds} row={row} />
    </>
  );
}

const skipChoices = {
  back: { setting: "skipBack", label: deferText("后退"), seconds: [5, 10, 15, 30] },
  forward: { setting: "skipForward", label: deferText("前进"), seconds: [10, 15, 30, 60] },
};

function Label({ action }: { action: ActionId }) {
  if (action !== "back" && action !== "forward") return <span className="shortcut-label">{labelOf(action)}</span>;
  const { setting, label, seconds } = skipChoices[action];
  return (
    <span className="shortcut-label row">
      {translate(label)}
      <Select
        label={translate("秒数")}
        options={seconds.map((n) => ({ value: n, label: translate("{n} 秒", { n }) }))}
        value={actions[action].seconds?.() ?? 0}
        onChange={(chosen) => changeSettings({ [setting]: chosen })}
      />
    </span>
  );
}

function ConflictNote({
  conflict: { combination, holder },
  onTake,
  onClose,
}: {
  conflict: Conflict;
  onTake(holder: ActionId): void;
  onClose(): void;
}) {
  const key = displayCombination(combination);
  return (
    <div className="row shortcut-conflict" role="alert">
      {holder === "reserved" ? (
        translate("{key} 是系统快捷键，不能用", { key })
      ) : (
        <>
          {translate("{key} 已经用于「{action}」", { key, action: labelOf(holder) })}
          <Button small variant="link" onClick={() => onTake(holder)}>
            {translate("改给这里用")}
          </Button>
        </>
      )}
      <span className="spacer" />
      <IconButton small icon={X} label={translate("关闭")} onClick={onClose} />
    </div>
  );
}
