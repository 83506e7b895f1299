import { useState } from "react";
import { errorMessage } from "../../bridge/errors";
import { translate } from "../../i18n/translate";
import { type AddTab, appStore } from "../../state/appStore";
import { Tabs } from "../../ui/Choices";
import { Modal } from "../../ui/Modal";
import { openSubscribed, type Subscribing, useSubscribing } from "../subscribe";
import { ImportTab } from "./ImportTab";
import { LinkTab } from "./LinkTab";
import { SearchTab } from "./SearchTab";
import "./AddDialog.css";

const close = () => appStore.setState({ addOpen: false });

export default function AddDialog() {
  const [tab, setTab] = useState(appStore.getState().addTab ?? "search");
  const [failure, setFailure] = useState("");
  const { pending, start } = useSubscribing(
    (result) => {
      close();
      openSubscribed(result);
    },
    (error) => setFailure(errorMessage(error)),
  );
  const subscribing: Subscribing = {
    pending,
    start(input) {
      setFailure("");
      start(input);
    },
  };
  const failureLine = failure && (
    <p className="error-text" role="alert">
      {failure}
    </p>
  );

  function choose(next: AddTab) {
    setTab(next);
    setFailure("");
  }

  return (
    <Modal className="add-dialog" title={translate("添加节目")} onClose={close}>
      <Tabs<AddTab>
        options={[
          { value: "search", label: translate("搜索节目") },
          { value: "link", label: translate("链接或 RSS") },
          { value: "import", label: translate("导入订阅") },
        ]}
        value={tab}
        onChange={choose}
      />
      {tab === "search" && <SearchTab subscribing={subscribing} failureLine={failureLine} />}
      {tab === "link" && <LinkTab subscribing={subscribing} failureLine={failureLine} onCancel={close} />}
      {tab === "import" && <ImportTab onDone={close} />}
    </Modal>
  );
}
