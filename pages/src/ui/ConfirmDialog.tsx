import { useStore } from "zustand";
import { translate } from "../i18n/translate";
import { confirmStore } from "../state/confirmDialog";
import { Button } from "./Button";
import { Modal, ModalActions } from "./Modal";

/** Shows the question that `confirmDialog` asks. */
export function ConfirmDialog() {
  const question = useStore(confirmStore, (state) => state.open);
  if (!question) return null;
  const decline = () => question.answer(false);
  return (
    <Modal role="alertdialog" title={question.title} onClose={decline}>
      {question.message && <p className="muted">{question.message}</p>}
      <ModalActions>
        <Button onClick={decline}>{translate("取消")}</Button>
        <Button autoFocus variant={question.danger ? "danger" : "primary"} onClick={() => question.answer(true)}>
          {question.ok}
        </Button>
      </ModalActions>
    </Modal>
  );
}
