import { ArrowRight, Plus, Trash2 } from "lucide-react";
import { useCallback, useState } from "react";
import { translate } from "../../i18n/translate";
import { notifyError } from "../../state/toast";
import { Button, IconButton } from "../../ui/Button";
import { Modal, ModalActions } from "../../ui/Modal";
import { useAnswer } from "../../ui/useAnswer";
import { asContext, readContext, saveUserTerms, type Term } from "../translation/glossary";
import "./GlossaryDialog.css";

interface Props {
  episodeId: string;
  onRetranslate(): void;
  onClose(): void;
}

export function GlossaryDialog({ episodeId, onRetranslate, onClose }: Props) {
  const stored = useAnswer(useCallback(async () => asContext(await readContext(episodeId)), [episodeId]));
  const [edited, setTerms] = useState<Term[]>();
  if (!stored) return null;
  const terms = edited ?? stored.terms;

  const save = (afterwards?: () => void) =>
    saveUserTerms(episodeId, terms).then(() => {
      onClose();
      afterwards?.();
    }, notifyError);

  return (
    <Modal title={translate("本集术语表")} className="glossary" onClose={onClose}>
      <p className="muted">{translate("翻译每一句时都会照这里的译法，保证人名和术语前后一致。改动会保留。")}</p>
      {stored.summary && <p className="glossary-summary">{stored.summary}</p>}
      <div className="glossary-terms">
        {terms.map((term, index) => (
          <TermRow
            key={index}
            term={term}
            onChange={(changed) => setTerms(terms.with(index, changed))}
            onDelete={() => setTerms(terms.toSpliced(index, 1))}
          />
        ))}
        {terms.length === 0 && (
          <p className="glossary-empty">{translate("还没有术语。翻译开始时会自动整理，也可以自己添加。")}</p>
        )}
      </div>
      <ModalActions>
        <Button variant="ghost" icon={Plus} onClick={() => setTerms([...terms, { src: "", zh: "" }])}>
          {translate("添加")}
        </Button>
        <span className="spacer" />
        <Button onClick={() => save()}>{translate("保存")}</Button>
        <Button variant="primary" onClick={() => save(onRetranslate)}>
          {translate("保存并重新翻译")}
        </Button>
      </ModalActions>
    </Modal>
  );
}

function TermRow({ term, onChange, onDelete }: { term: Term; onChange(term: Term): void; onDelete(): void }) {
  const field = (side: "src" | "zh", label: string) => (
    <input
      value={term[side]}
      placeholder={label}
      aria-label={label}
      spellCheck={false}
      // biome-ignore lint/a11y/noAutofocus: only a row that the user has just added is empty
      autoFocus={side === "src" && !term.src}
      onChange={(event) => onChange({ ...term, [side]: event.target.value })}
    />
  );
  return (
    <div className="row">
      {field("src", translate("原文"))}
      <ArrowRight size={14} className="muted" />
      {field("zh", translate("译为"))}
      <IconButton icon={Trash2} label={translate("删除")} onClick={onDelete} />
    </div>
  );
}
