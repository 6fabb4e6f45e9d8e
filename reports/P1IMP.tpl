# The front of a promissory note (P1IMP_P1IMP, one row).
caption "Nota Promissória" number=CODi
page size=A4 orientation=portrait margin=15
font family="Liberation Sans" size=10

detail height=110
box x=0 y=0 w=180 h=105 pen=0.4
text "NOTA PROMISSÓRIA Nº {CODi}" x=5 y=4 w=110 h=7 size=13 bold
text "VENCIMENTO: {A1} DE {A2} DE {A3}" x=5 y=12 w=110 h=5
text "R$ {A4}" x=120 y=4 w=55 h=7 size=12 bold align=right
text "No vencimento acima {A6} por esta única via de NOTA PROMISSÓRIA a {A7}, CPF/CNPJ {A8}, ou à sua ordem, a quantia de {A9} em moeda corrente deste país." x=5 y=22 w=170 h=20 wrap
text "Pagável em {A10}{A15}" x=5 y=45 w=170 h=5
text "Emitente: {A11}" x=5 y=55 w=170 h=5 bold
text "CPF/CNPJ: {A12}" x=5 y=61 w=170 h=5
text "Endereço: {A14}" x=5 y=67 w=170 h=5
line x=95 y=92 w=80 h=0 pen=0.3
text "Assinatura do emitente" x=95 y=93 w=80 h=4 align=center
