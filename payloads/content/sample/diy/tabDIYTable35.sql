CREATE TABLE tabDIYTable35 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F324 varchar(30) NULL,
	F325 float NULL,
	F326 float NULL
)

Create CLUSTERED Index tabDIYTable35_ID on tabDIYTable35(ID,iOrd)
