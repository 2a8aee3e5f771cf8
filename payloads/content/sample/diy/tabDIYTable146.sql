CREATE TABLE tabDIYTable146 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F897 nvarchar(20) NULL,
	F898 nvarchar(20) NULL,
	F899 nvarchar(50) NULL,
	F900 float NULL
)

Create CLUSTERED Index tabDIYTable146_ID on tabDIYTable146(ID)
Create NONCLUSTERED Index I_tabDIYTable146_FVR on tabDIYTable146(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
