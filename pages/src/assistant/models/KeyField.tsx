import { Check, Trash2 } from "lucide-react";
import { type FormEvent, useState } from "react";
import { translate } from "../../i18n/translate";
import { notifyError } from "../../state/toast";
import { Button, IconButton } from "../../ui/Button";
import { TextInput } from "../../ui/Field";
import { saveKey, useKeyPresence } from "./keys";
import "./KeyField.css";

/** The key that is being typed for one entry of the credential store. */
export function useKeyDraft(entry: string) {
  const [typed, setTyped] = useState<string | null>(null);
  return {
    entry,
    /** Null until the user starts editing. */
    typed,
    setTyped,
    async save() {
      if (!typed?.trim()) return;
      await saveKey(entry, typed);
      setTyped(null);
    },
  };
}

export function KeyRow({
  draft,
  placeholder = translate("粘贴 API Key"),
}: {
  draft: ReturnType<typeof useKeyDraft>;
  placeholder?: string;
}) {
  const { entry, typed, setTyped } = draft;
  const stored = useKeyPresence([entry])[entry];

  function submit(event: FormEvent) {
    event.preventDefault();
    draft.save().catch(notifyError);
  }

  if (stored && typed === null) {
    return (
      <div className="key-saved" title={translate("存于系统钥匙串")}>
        <Check size={15} />
        {translate("已保存")}
        <span className="key-dots">••••••••</span>
        <Button small variant="ghost" onClick={() => setTyped("")}>
          {translate("更换")}
        </Button>
        <IconButton
          small
          icon={Trash2}
          label={translate("删除 Key")}
          onClick={() => saveKey(entry, "").catch(notifyError)}
        />
      </div>
    );
  }
  return (
    <form className="row key-entry" onSubmit={submit}>
      <TextInput
        type="password"
        aria-label="API Key"
        autoFocus={stored}
        placeholder={placeholder}
        value={typed ?? ""}
        onChange={setTyped}
      />
      <Button type="submit" variant="primary" disabled={!typed?.trim()}>
        {translate("保存")}
      </Button>
      {stored && (
        <Button variant="ghost" onClick={() => setTyped(null)}>
          {translate("取消")}
        </Button>
      )}
    </form>
  );
}

/** Give it the entry as its `key` where the entry can change, so that a typed key never goes to another one. */
export const KeyField = ({ entry, placeholder }: { entry: string; placeholder?: string }) => (
  <KeyRow draft={useKeyDraft(entry)} placeholder={placeholder} />
);
