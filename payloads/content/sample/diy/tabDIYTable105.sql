CREATE TABLE tabDIYTable105 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F715 varchar(30) NULL,
	F716 nvarchar(20) NULL,
	F717 nvarchar(50) NULL,
	F718 int NULL
)

Create CLUSTERED Index tabDIYTable105_ID on tabDIYTable105(ID,iOrd)
