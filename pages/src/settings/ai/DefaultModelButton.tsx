import { Check } from "lucide-react";
import { translate } from "../../i18n/translate";
import { useSettings } from "../../state/appStore";
import { Button } from "../../ui/Button";
import { isDefault, makeDefault } from "./choices";

export function DefaultModelButton({ id }: { id: string }) {
  return isDefault(useSettings(), id) ? (
    <span className="current-default">
      <Check size={16} />
      {translate("当前默认模型")}
    </span>
  ) : (
    <Button variant="primary" onClick={() => makeDefault(id)}>
      {translate("设为默认模型")}
    </Button>
  );
}
