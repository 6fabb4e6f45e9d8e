# Intake receipt of a simplified service order: the rows of one order (OSRE_OSRE),
# one per equipment line, each repeating the order's header and the shop's header N1..N3.
caption "Ordem de Serviço" number=A2
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=46
field N1 x=0 y=0 w=190 h=7 size=13 bold align=center
field N2 x=0 y=7 w=190 h=5 align=center
field N3 x=0 y=12 w=190 h=5 align=center
line x=0 y=18 w=190 h=0 pen=0.3
text "ORDEM DE SERVIÇO Nº {A2}" x=0 y=20 w=120 h=6 size=11 bold
text "Entrada: {A1}" x=130 y=20 w=60 h=6 align=right
text "Cliente: {A3}" x=0 y=27 w=120 h=5
text "Fone: {A4}  {A5}" x=120 y=27 w=70 h=5
text "{A7} {A8} - {A9} - {A10}/{A11}" x=0 y=32 w=190 h=5
text "Atendido por: {A15}    Atendimento: {A16}" x=0 y=37 w=190 h=5
line x=0 y=44 w=190 h=0 pen=0.2

pageHeader height=6
text "Equipamento" x=0 y=0 w=60 h=5 bold
text "Nr. Série" x=62 y=0 w=40 h=5 bold
text "Problema / Acessórios / Observações" x=104 y=0 w=86 h=5 bold

detail height=5
field A12 x=0 y=0 w=60 h=5 title=Equipamento
field A13 x=62 y=0 w=40 h=5 title=Serie
field A14 x=104 y=0 w=86 h=5 wrap title=Problema

reportFooter height=40
text "Observações: {A17}" x=0 y=2 w=190 h=10 wrap
line x=20 y=30 w=60 h=0 pen=0.2
text "Assinatura do cliente" x=20 y=31 w=60 h=5 align=center
