import { useStore } from "zustand";
import { translate } from "../i18n/translate";
import { useSetting } from "../state/appStore";
import { openSettings } from "../state/navigation";
import { Button } from "../ui/Button";
import { Modal, ModalActions } from "../ui/Modal";
import { helpStore, labelOf } from "./actions";
import { actionIds, keysOf } from "./bindings";
import { displayCombination } from "./combinations";
import { ShortcutGroups } from "./ShortcutGroups";

const close = () => helpStore.setState({ open: false });

function edit() {
  close();
  openSettings("shortcuts");
}

export function ShortcutHelp() {
  const open = useStore(helpStore, (state) => state.open);
  const bindings = useSetting("shortcuts");
  if (!open) return null;
  return (
    <Modal title={translate("快捷键")} className="shortcut-help" onClose={close}>
      <div className="shortcut-columns">
        <ShortcutGroups
          shown={actionIds.filter((action) => keysOf(action, bindings).length > 0)}
          row={(action) => (
            <>
              <span className="shortcut-label">{labelOf(action)}</span>
              {keysOf(action, bindings).map((key) => (
                <kbd key={key}>{displayCombination(key)}</kbd>
              ))}
            </>
          )}
        />
      </div>
      <ModalActions>
        <Button onClick={edit}>{translate("修改快捷键…")}</Button>
      </ModalActions>
    </Modal>
  );
}
